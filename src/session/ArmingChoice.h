// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window's Start arms the action for: the time in the fields, or the end of a program
// chosen from the user's running programs.
enum class ArmingChoice { AtTime, ProgramEnd };
