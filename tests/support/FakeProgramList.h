// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ProgramList.h"

// The user's programs as the system would list them, and how often they were listed.
class FakeProgramList : public virtual ProgramList {
public:
    QList<RunningProgram> programs;
    int programListings = 0;

    QList<RunningProgram> runningPrograms() override {
        ++programListings;
        return programs;
    }
};
