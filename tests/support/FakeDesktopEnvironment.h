// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/DesktopEnvironment.h"

#include <QList>

#include <functional>

// A desktop of fixed languages and tray, whose pauses pass at once.
class FakeDesktopEnvironment : public virtual DesktopEnvironment {
public:
    QStringList systemLanguages{QStringLiteral("en-US")};
    // Whether the desktop has a tray.
    bool tray = true;
    QList<int> pauses;
    // Called in each pause with its length, as the world goes on meanwhile.
    std::function<void(int)> duringPause;
    // What tells whether a request to end waits unheard; none: no request.
    std::function<bool()> endRequestCheck;

    QStringList uiLanguages() override { return systemLanguages; }
    bool hasTray() override { return tray; }
    void pause(int milliseconds) override {
        pauses.append(milliseconds);
        if (duringPause) {
            duringPause(milliseconds);
        }
    }
    bool endRequested() override { return endRequestCheck && endRequestCheck(); }
};
