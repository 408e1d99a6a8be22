// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares the window placement tests; a slot ending in _data fills the rows for the slot of the
// same name without that ending.
class WindowPlaceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void positionOnScreens_data();
    void positionOnScreens();
    void restartsKeepThePosition();
    void positionOffEveryScreenIsBroughtBack();
    void ownPopupsLeaveAnEntryAlone();
    void windowComingBackEndsAnEntry_data();
    void windowComingBackEndsAnEntry();
};
