// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Platform.h"
#include "support/FakeAlarmClock.h"
#include "support/FakeClock.h"
#include "support/FakeDesktopEnvironment.h"
#include "support/FakeDesktopOpener.h"
#include "support/FakeDesktopStart.h"
#include "support/FakeMessageBoxes.h"
#include "support/FakeNotifier.h"
#include "support/FakePower.h"
#include "support/FakeProgramList.h"
#include "support/FakeShell.h"

// Records what the program asked of the outside world and answers from fixed values: the
// small fake of each seam in one. A test of a part that takes one seam may use its fake alone.
class FakePlatform final : public Platform,
                           public FakeClock,
                           public FakeShell,
                           public FakeDesktopOpener,
                           public FakeNotifier,
                           public FakePower,
                           public FakeMessageBoxes,
                           public FakeDesktopEnvironment,
                           public FakeAlarmClock,
                           public FakeProgramList,
                           public FakeDesktopStart {};
