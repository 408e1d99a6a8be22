// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What Start arms the action for: the date and time of the fields, the end of a program, or
// every week on chosen days at the time of the fields.
enum class ArmingChoice { AtTime, ProgramEnd, EveryWeek };
