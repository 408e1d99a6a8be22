// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Slots pair by name: each _data slot supplies the rows for the test it is named after.
class TestNumberText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void padsToMinimumDigits_data();
    void padsToMinimumDigits();
    void twoDecimalsRoundLikePrintf_data();
    void twoDecimalsRoundLikePrintf();
};
