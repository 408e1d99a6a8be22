// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/DesktopOpener.h"

#include <QList>
#include <QString>

// Records what the desktop was asked to open, and answers at once.
class FakeDesktopOpener : public virtual DesktopOpener {
public:
    bool openSucceeds = true;
    QList<QString> openedPaths;

    void openWithDesktop(const QString &path, QObject *,
                         std::function<void(bool opened)> whenKnown) override {
        openedPaths.append(path);
        whenKnown(openSucceeds);
    }
};
