// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>

// The title of a top-level window of each process that has one, by process id, as the desktop
// tells them: an X11 window manager's client list (the windows' _NET_WM_PID), or Windows' own
// windows. Empty where the desktop tells none (Wayland, no display).
QHash<qint64, QString> WindowTitlesByProcess();
