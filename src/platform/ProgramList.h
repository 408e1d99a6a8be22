// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/RunningProgram.h"

#include <QList>

// The user's own programs that run now.
class ProgramList {
public:
    virtual ~ProgramList() = default;

    // The user's own programs that run now, with a window's title where the desktop tells it.
    virtual QList<RunningProgram> runningPrograms() = 0;
};
