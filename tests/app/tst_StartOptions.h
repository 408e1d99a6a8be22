// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares the slots that Qt Test runs in this order; the .cpp file declares the class again, and
// C++ requires both definitions to stay alike.
class TestStartOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersWithoutDisplayOrFolder_data();
    void answersWithoutDisplayOrFolder();
    void worksInTheFolderItIsGiven();
    void worksInTheUserDataFolder_data();
    void worksInTheUserDataFolder();
    void laterStartFindsTheFolderByItsOption();
    void refusesAnActionTheFolderLacks_data();
    void refusesAnActionTheFolderLacks();
};
