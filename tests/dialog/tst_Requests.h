// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// A slot whose name ends in _data supplies rows to the slot of the same name without that ending;
// Qt Test does not count it as a test.
class RequestsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void requestIsDoneAsByHand_data();
    void requestIsDoneAsByHand();
    void actionOfARequestWhileArmedIsTold_data();
    void actionOfARequestWhileArmedIsTold();
    void timeHoldsOnTheNightTheClocksGoBack_data();
    void timeHoldsOnTheNightTheClocksGoBack();
};
