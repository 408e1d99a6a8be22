// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/FieldTexts.h"
#include "datetime/InputState.h"

#include <QObject>

class TestFieldEntry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void judgesTheEntry_data();
    void judgesTheEntry();
    void untouchedFieldGetsItsTextBack_data();
    void untouchedFieldGetsItsTextBack();
    void takingTheFocusSetsTheDeadline();
    void oneDigitEntryRefreshesEveryFallback();
    void longerEntryKeepsTheFallbacks();
    void rejectionLines_data();
    void rejectionLines();
    void rejectionLineFollowsTheLanguage();
    void emptyFieldWithNothingToRestoreEndsWithAValue();

private:
    // A field that took the focus, was emptied and then received typed.
    void type(Field field, const QString &typed);

    InputState m_state;
    FieldTexts m_fields;
};
