#pragma once

#include "datetime/FieldTexts.h"
#include "session/Session.h"

// Enters the event time into the six fields as typed text and starts the action named, as a
// user does in the window.
inline void ArmAt(Session &session, const LocalTime &event, const QString &action) {
    const FieldTexts fields = FieldTextsOf(event);
    for (const Field field : AllFields) {
        session.editField(field, fields[field]);
    }
    session.setActionText(action);
    session.start();
}
