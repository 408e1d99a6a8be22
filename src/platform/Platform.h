// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/AlarmClock.h"
#include "platform/CommandShell.h"
#include "platform/DesktopEnvironment.h"
#include "platform/DesktopOpener.h"
#include "platform/DesktopStart.h"
#include "platform/MessageBoxes.h"
#include "platform/Notifier.h"
#include "platform/PowerControl.h"
#include "platform/ProgramList.h"
#include "platform/SystemClock.h"

// Everything the program does outside its own process, seam by seam. The session gets one at
// construction: the real one in the program, a fake in the tests. A part that needs only one
// seam takes only that one, and a fake of a test may implement just it. The seams are virtual
// bases, so that a fake made of small fakes of the seams is a Platform too.
class Platform : public virtual SystemClock,
                 public virtual CommandShell,
                 public virtual DesktopOpener,
                 public virtual Notifier,
                 public virtual PowerControl,
                 public virtual MessageBoxes,
                 public virtual DesktopEnvironment,
                 public virtual AlarmClock,
                 public virtual ProgramList,
                 public virtual DesktopStart {
public:
    ~Platform() override = default;
};
