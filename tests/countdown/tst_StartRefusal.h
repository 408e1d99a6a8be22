// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares a Qt Test class of five tests; the first runs once for each row its _data slot adds,
// the others once.
class TestStartRefusal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void separatorAndDirectoryItemsAreRefused_data();
    void separatorAndDirectoryItemsAreRefused();
    void sixthRefusalShowsNoBox();
    void itemsFilledInEnglishAreRefusedInGerman();
    void startWithoutAChosenItemArmsNothing();
    void choosingTheDirectoryItemOpensTheWorkingFolderEachTime();
};
