// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares a Qt Test class of three tests, each run once for every row that its slot ending in
// _data adds.
class TestArmedCountdown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusedPressKeepsTheArmedAction_data();
    void refusedPressKeepsTheArmedAction();
    void typedTextArmsNothing_data();
    void typedTextArmsNothing();
    void acrossAChangeOfTheClocks_data();
    void acrossAChangeOfTheClocks();
};
