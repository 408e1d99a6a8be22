// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares the command line tests for the list in main.cpp. The source file defines the same class
// again, so both definitions must have the same slots.
class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsOptionsIntoTheirValues_data();
    void readsOptionsIntoTheirValues();
    void helpAndVersionWinOverTheRest_data();
    void helpAndVersionWinOverTheRest();
    void refusesBadOptionsAndValues_data();
    void refusesBadOptionsAndValues();
    void refusesAnActionTheFolderLacks_data();
    void refusesAnActionTheFolderLacks();
};
