// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a start of the program tells by its exit status. A later start's status says what
// became of the options it handed to the program that runs in its folder.
namespace ExitStatus {

inline constexpr int Done = 0;
// The program could not run, or the running one did not answer in time and never does it.
inline constexpr int NoAnswer = 1;
// An option was refused before anything started.
inline constexpr int BadOption = 2;
// The running program refused the request, and says why.
inline constexpr int Refused = 3;
// --status, --cancel or --postpone found no armed action.
inline constexpr int NothingArmed = 4;
// Between programs only, never a start's exit status: the running program, which has no window,
// handed its run over to the start that can show one, and ends.
inline constexpr int HandedOver = 5;

} // namespace ExitStatus
