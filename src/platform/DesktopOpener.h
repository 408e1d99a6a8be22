// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The desktop's way of opening a document or folder with its default application.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;

    // Opens a document or folder with the desktop's default application, and tells whether
    // that worked once it is known; nothing is told once the context object has gone.
    virtual void openWithDesktop(const QString &path, QObject *context,
                                 std::function<void(bool opened)> whenKnown) = 0;
};
