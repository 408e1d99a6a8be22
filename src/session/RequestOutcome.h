// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What became of a request of a start of the program, and what the session says of it in its
// language.
struct RequestOutcome {
    enum class Kind {
        Done,
        Refused,      // nothing armed: the text says why
        NothingArmed, // a control command found no countdown to act on
        // The program has no action of the name asked for, a bad option of the start's: the
        // text says so, with the actions it has.
        UnknownAction,
    };
    Kind kind = Kind::Done;
    QString text;
};

// What a command line asks of the running program's countdown, from outside the window.
enum class ControlCommand { Status, Cancel, Postpone, Skip };
