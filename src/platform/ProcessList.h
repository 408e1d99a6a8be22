// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/RunningProgram.h"

#include <QList>

// The user's own processes that run now, this program and the kernel's threads left out, in no
// particular order; without their window titles, which only the desktop knows.
QList<RunningProgram> UserProcesses();
