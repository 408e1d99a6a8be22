// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// What the program learns of the desktop and the system it runs in, and its pause.
class DesktopEnvironment {
public:
    virtual ~DesktopEnvironment() = default;

    // The languages the desktop speaks to the user, the preferred one first ("de-DE", "en").
    virtual QStringList uiLanguages() = 0;
    // Whether the desktop has a tray to hold the program's icon, the way back to a hidden window.
    virtual bool hasTray() = 0;
    // Blocks the user-interface thread on purpose: the window does not react meanwhile.
    virtual void pause(int milliseconds) = 0;
    // Whether the system has asked the program to end (a termination signal) while a pause kept
    // the program from hearing it yet.
    virtual bool endRequested() = 0;
};
