// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/FieldTexts.h"
#include "datetime/InputState.h"

#include <QString>

class TextTables;

// How an entry in one of the six fields was judged when the field lost the focus.
struct FieldVerdict {
    enum class Kind { Accepted, NotDigits, TooSmall, TooBig };

    Kind kind = Kind::Accepted;
    QString judgedText; // as typed, before any padding or reset
    qint32 number = 0;  // the value read from it, which the range errors report

    bool accepted() const { return kind == Kind::Accepted; }
};

// The field took the focus while showing shownText. The caller empties the field
// for a fresh value; the focus returns to Start at the deadline set here.
void BeginFieldEntry(InputState &state, Field field, const QString &shownText, int currentTick);

// The field lost the focus: settles its text in fields and judges it. An empty
// field gets back what it showed before; a rejected entry falls back to the
// field's last accepted value; an accepted one-digit entry gets a leading zero.
FieldVerdict FinishFieldEntry(InputState &state, Field field, FieldTexts &fields);

// Whether the text is an entry still being typed: fewer digits than the field's highest value
// has, to which one more digit could still give a value the field takes, as "2" in the hour,
// which may become 23. An empty text, one with other characters, "07" and "3" are finished.
bool IsUnfinishedEntry(const InputState &state, Field field, const QString &text);

// The information-list line that reports a rejected entry, in the current language.
QString RejectionLine(const TextTables &texts, Field field, const FieldVerdict &verdict);
