// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares the tests of keeping the computer awake; slots ending in _data supply the rows for
// their namesakes.
class TestKeepAwake : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void heldWhileArmedAndLetGoOnEveryPath_data();
    void heldWhileArmedAndLetGoOnEveryPath();
    void switchedOffInTheSettings();
    void refusalIsALineNotABox_data();
    void refusalIsALineNotABox();
};
