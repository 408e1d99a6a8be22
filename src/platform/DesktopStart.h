// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Whether the desktop starts Vantorel in a folder when the user logs in.
class DesktopStart {
public:
    virtual ~DesktopStart() = default;

    // Whether Vantorel starts with the desktop in the folder; sets it, returning 0 or the error
    // number that kept it from being set.
    virtual bool startsWithDesktop(const QString &folder) = 0;
    virtual int setStartWithDesktop(const QString &folder, bool on) = 0;
};
