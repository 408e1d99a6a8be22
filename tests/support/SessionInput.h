// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/FieldTexts.h"
#include "session/Session.h"
#include "support/FakePlatform.h"

#include <QMetaType>
#include <QStringList>

// Test tables hold times and fields.
Q_DECLARE_METATYPE(LocalTime)
Q_DECLARE_METATYPE(Field)

// The six field texts as one list, year first, as the window shows them.
inline QStringList FieldList(const FieldTexts &fields) {
    QStringList texts;
    for (const Field field : AllFields) {
        texts.append(fields[field]);
    }
    return texts;
}

// An information line without its number: "07: Start pressed." reads "Start pressed.".
inline QString WithoutLineNumber(const QString &line) {
    return line.section(QStringLiteral(": "), 1, -1);
}

// Types the six texts, year first, into the fields, as a user does in the window.
inline void EnterFields(Session &session, const QStringList &texts) {
    qsizetype text = 0;
    for (const Field field : AllFields) {
        session.editField(field, texts.value(text++));
    }
}

// Enters the event time into the six fields as typed text and starts the action named, as a
// user does in the window.
inline void ArmAt(Session &session, const LocalTime &event, const QString &action) {
    EnterFields(session, FieldList(FieldTextsOf(event)));
    session.setActionText(action);
    session.start();
}

// Fires the ticks of the given seconds, the fake clock moving one second with every fourth.
inline void TickSeconds(Session &session, FakePlatform &platform, int seconds) {
    for (int tick = 1; tick <= seconds * TicksPerSecond; ++tick) {
        if (tick % TicksPerSecond == 0) {
            platform.advanceClock(1);
        }
        session.tick();
    }
}
