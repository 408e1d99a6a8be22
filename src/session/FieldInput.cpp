// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/FieldEntry.h"
#include "datetime/FieldSteps.h"
#include "datetime/NumberText.h"
#include "datetime/ZoneTime.h"

void Session::fillFieldsFromClock() {
    const LocalTime clock = m_platform.localTime();
    m_secondsClock.secondsAt(clock);
    m_input.lastAccepted = clock;
    setFields(FieldTextsOf(clock));
}

void Session::setFields(const FieldTexts &fields) {
    if (fields != m_fields) {
        m_fields = fields;
        Q_EMIT fieldsChanged();
    }
}

void Session::beginFieldEntry(Field field) {
    endOpenEntry();
    BeginFieldEntry(m_input, field, m_fields[field], m_countdown.tickCounter);
    // The user types a fresh value.
    FieldTexts fields = m_fields;
    fields[field].clear();
    setFields(fields);
}

// Text can change without the field having the focus, through its context menu: such an
// edit is an entry too, judged like any other.
void Session::editField(Field field, const QString &text) {
    if (m_input.openEntry != field) {
        endOpenEntry();
        const QString fallback =
            NumberText(PartOf(m_input.lastAccepted, field), RuleOf(field).digits);
        BeginFieldEntry(m_input, field, fallback, m_countdown.tickCounter);
    }
    // A pause while typing must not end the entry: the deadline counts from the last key.
    m_input.focusDeadline = m_countdown.tickCounter + FocusDeadlineTicks;
    m_fields[field] = text;
}

void Session::finishFieldEntry(Field field) {
    // Judged already, by the focus deadline or a button that reads the fields.
    if (m_input.openEntry != field) {
        return;
    }
    FieldTexts fields = m_fields;
    const FieldVerdict verdict = FinishFieldEntry(m_input, field, fields);
    setFields(fields);
    if (!verdict.accepted()) {
        reportOutcome(RejectionLine(m_texts, field, verdict));
    }
}

// An entry still open when the fields are read (its field lost the focus unseen, to a popup
// of its own, say) is judged first.
void Session::endOpenEntry() {
    if (m_input.openEntry) {
        finishFieldEntry(*m_input.openEntry);
    }
}

void Session::stepField(Field field, int step) {
    endOpenEntry();
    FieldTexts fields = m_fields;
    StepField(fields, field, step);
    setFields(fields);
}

void Session::typeEventTime(const LocalTime &time) {
    const FieldTexts typed = FieldTextsOf(time);
    for (const Field field : AllFields) {
        editField(field, typed[field]);
        finishFieldEntry(field);
    }
    Q_EMIT fieldsChanged();
}

LocalTime Session::timeAfter(qint64 seconds) {
    return LocalTimeAt(MomentOf(m_platform.localTime()) + seconds, m_platform.timeZone());
}
