// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Qt Test calls the private slots by name: one ending in _data fills a table, and the slot named
// the same without that ending then runs once for each row. The others run once.
class TestDesktopPlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openerTellsWhetherTheDocumentOpened_data();
    void openerTellsWhetherTheDocumentOpened();
    void commandEndsWithItsStatusWhileTicksGoOn();
    void commandOutlivesTheProgram();
    void commandThatHasEndedIsToldWhenAsked();
    void commandLineReachesTheShellAsItStands_data();
    void commandLineReachesTheShellAsItStands();
    void errorOutputKeepsTheStartOfItsFirstLine_data();
    void errorOutputKeepsTheStartOfItsFirstLine();
    void commandRunsInASessionOfItsOwn();
    void clockFollowsAChangeOfTheZone();
};
