// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/FieldTexts.h"
#include "datetime/NumberText.h"
#include "support/DialogInput.h"
#include "ui/CColoredLabel.h"

#include <QComboBox>

// Helpers for the countdown tests that work on a DialogHarness owned by the test. They write an
// event into the window's fields, choose an action, and read the remaining time and information
// lines back from the window. StartWithEventAhead() starts the harness before it fills the fields,
// and tests then usually choose an action and click.
inline void SetFieldsToTime(const DialogHarness &harness, const LocalTime &time) {
    DialogInput::SetFields(harness, FieldList(FieldTextsOf(time)));
}

// A started window whose fields hold an event the given seconds after the fake clock.
inline void StartWithEventAhead(DialogHarness &harness, qint64 secondsAhead) {
    harness.start();
    SetFieldsToTime(harness, harness.platform.after(secondsAhead));
}

inline QString RemainingValue(const DialogHarness &harness) {
    return harness.child<CColoredLabel>("remainingValueLabel")->labelText();
}

// The name must match an item's text exactly, letter case included: otherwise findText() gives -1,
// which leaves nothing selected and reports no error.
inline void SelectAction(const DialogHarness &harness, const QString &name) {
    auto *combo = harness.child<QComboBox>("actionCombo");
    combo->setCurrentIndex(combo->findText(name));
}

inline int CountLinesEndingWith(const DialogHarness &harness, const QString &end) {
    int count = 0;
    for (const QString &text : harness.infoTexts()) {
        count += text.endsWith(end) ? 1 : 0;
    }
    return count;
}
