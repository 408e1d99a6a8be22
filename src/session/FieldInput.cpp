// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/FieldInput.h"

#include "datetime/FieldEntry.h"
#include "datetime/FieldSteps.h"
#include "datetime/NumberText.h"

FieldInput::FieldInput(const TextTables &texts, QObject *parent)
    : QObject(parent), m_texts(texts) {}

void FieldInput::showClock(const LocalTime &clock) {
    m_input.meaning = FieldMeaning::DateTime;
    m_input.lastAccepted = clock;
    show(FieldTextsOf(clock));
}

void FieldInput::showDuration(qint64 seconds) {
    m_input.meaning = FieldMeaning::Duration;
    const FieldTexts fields = DurationTextsOf(seconds);
    m_input.lastAccepted = ReadFieldValues(fields);
    show(fields);
}

bool FieldInput::isUsed(Field field) const {
    return m_input.meaning == FieldMeaning::DateTime ||
           (field != Field::Year && field != Field::Month);
}

void FieldInput::show(const FieldTexts &fields) {
    if (fields != m_fields) {
        m_fields = fields;
        Q_EMIT changed();
    }
}

void FieldInput::begin(Field field, int tick) {
    finishOpenEntry();
    // A duration has no year and month to enter.
    if (!isUsed(field)) {
        return;
    }
    BeginFieldEntry(m_input, field, m_fields[field], tick);
    FieldTexts fields = m_fields;
    fields[field].clear();
    show(fields);
}

// The context menu changes text without the focus: such an edit is an entry too.
void FieldInput::edit(Field field, const QString &text, int tick) {
    if (!isUsed(field)) {
        return;
    }
    if (m_input.openEntry != field) {
        finishOpenEntry();
        const QString fallback =
            NumberText(PartOf(m_input.lastAccepted, field), RuleOf(field, meaning()).digits);
        BeginFieldEntry(m_input, field, fallback, tick);
    }
    // A pause while typing must not end the entry: the deadline counts from the last key.
    m_input.focusDeadline = tick + FocusDeadlineTicks;
    m_fields[field] = text;
}

void FieldInput::finish(Field field) {
    // Judged already, by the deadline or by something that read the fields.
    if (m_input.openEntry != field) {
        return;
    }
    FieldTexts fields = m_fields;
    const FieldVerdict verdict = FinishFieldEntry(m_input, field, fields);
    show(fields);
    if (!verdict.accepted()) {
        Q_EMIT rejected(RejectionLine(m_texts, field, verdict));
    }
}

void FieldInput::finishOpenEntry() {
    if (m_input.openEntry) {
        finish(*m_input.openEntry);
    }
}

void FieldInput::step(Field field, int amount) {
    finishOpenEntry();
    if (!isUsed(field)) {
        return;
    }
    FieldTexts fields = m_fields;
    StepField(fields, field, amount, meaning());
    show(fields);
}

void FieldInput::type(const LocalTime &time, int tick) {
    const FieldTexts typed = FieldTextsOf(time);
    for (const Field field : AllFields) {
        edit(field, typed[field], tick);
        finish(field);
    }
    Q_EMIT changed();
}

std::optional<Field> FieldInput::reachDeadline(int tick) {
    if (!deadlineTick() || tick < m_input.focusDeadline) {
        return std::nullopt;
    }
    const Field field = *m_input.openEntry;
    // Digits that the next key may still complete stay as typed until the focus leaves.
    if (IsUnfinishedEntry(m_input, field, m_fields[field])) {
        m_input.focusDeadline = 0;
        return std::nullopt;
    }
    finish(field);
    return field;
}

std::optional<int> FieldInput::deadlineTick() const {
    return m_input.openEntry && m_input.focusDeadline != 0
               ? std::optional<int>(m_input.focusDeadline)
               : std::nullopt;
}
