// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/DesktopStart.h"

#include <QStringList>

// The folders Vantorel starts in with the desktop; the error that setting it meets.
class FakeDesktopStart : public virtual DesktopStart {
public:
    QStringList autostartFolders;
    int autostartError = 0;

    bool startsWithDesktop(const QString &folder) override {
        return autostartFolders.contains(folder);
    }
    int setStartWithDesktop(const QString &folder, bool on) override {
        if (autostartError == 0) {
            autostartFolders.removeAll(folder);
            if (on) {
                autostartFolders.append(folder);
            }
        }
        return autostartError;
    }
};
