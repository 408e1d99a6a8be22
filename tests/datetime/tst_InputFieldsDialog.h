// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares checks of the dialog's entry fields as private slots for QTest. Three of them run once
// per row of the table filled by their _data slot, and the other four run once on their own.
class TestInputFieldsDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rejectedEntryIsReportedAndReset_data();
    void rejectedEntryIsReportedAndReset();
    void gainingTheFocusEmptiesAndAnUntouchedFieldGetsItsTextBack();
    void oneDigitEntryRefreshesTheFallbackValues();
    void focusDeadlineEndsAnEntryAfterTwentyTicks();
    void clickOnValidateChecksTheFieldBeingEditedFirst();
    void anyTypedTextEndsInAValidValue_data();
    void anyTypedTextEndsInAValidValue();
    void textChangedWithoutTheFocusIsChecked_data();
    void textChangedWithoutTheFocusIsChecked();
};
