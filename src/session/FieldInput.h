// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/FieldTexts.h"
#include "datetime/InputState.h"
#include "datetime/LocalTime.h"
#include "texts/TextTables.h"

#include <QObject>

#include <optional>

// The six fields of the event time, or of a duration from now, and the user's entries in them.
// An entry begins when a field takes the focus (it is then emptied for a fresh value), follows
// every change of its text, and is judged once: when the field loses the focus, when its deadline
// passes twenty seconds after the last key (unless the digits typed so far may still grow into
// a value: those wait for the focus to leave), or when something reads the fields. Text that
// changes without the focus opens an entry too.
class FieldInput final : public QObject {
    Q_OBJECT
public:
    explicit FieldInput(const TextTables &texts, QObject *parent = nullptr);

    const FieldTexts &texts() const { return m_fields; }
    FieldMeaning meaning() const { return m_input.meaning; }
    // Whether the field takes part in what the fields mean: a duration leaves year and month out.
    bool isUsed(Field field) const;
    // The fields show the time, which a rejected entry falls back to from now on.
    void showClock(const LocalTime &clock);
    // The fields show a duration, which a rejected entry falls back to from now on.
    void showDuration(qint64 seconds);
    // The fields show the texts; what a rejected entry falls back to stays as it was.
    void show(const FieldTexts &fields);

    void begin(Field field, int tick);
    void edit(Field field, const QString &text, int tick);
    void finish(Field field);
    // Judges an entry still open, before the fields are read: its field may have lost the focus
    // unseen, to a popup of its own, say.
    void finishOpenEntry();
    void step(Field field, int amount);
    // Types the time into the fields, each entry judged as a typed one is.
    void type(const LocalTime &time, int tick);
    // At a tick: judges the entry whose deadline it is, and returns its field.
    std::optional<Field> reachDeadline(int tick);
    // The tick of the open entry's deadline, none without one.
    std::optional<int> deadlineTick() const;

Q_SIGNALS:
    void changed();
    // An entry was rejected; the line says why, in the current language.
    void rejected(const QString &line);

private:
    const TextTables &m_texts;
    FieldTexts m_fields;
    InputState m_input;
};
