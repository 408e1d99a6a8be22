// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>

// How a command run through the shell ended.
struct CommandOutcome {
    bool crashed = false; // ended by a signal, or the shell could not start
    int exitCode = 0;
    QString firstErrorLine; // the first line it wrote to its error output
    // It never ran: the shell could not be started (no descriptor or process left, say); the
    // error line then holds the reason.
    bool notStarted = false;
};

// The shell that runs the actions' command lines.
class CommandShell {
public:
    virtual ~CommandShell() = default;

    // Runs the line through the shell without waiting for it, and tells how it ended once it
    // has, unless the context object has gone by then. A command still running when the
    // program ends goes on running.
    virtual void runCommand(const QString &commandLine, QObject *context,
                            std::function<void(const CommandOutcome &)> ended) = 0;
    // Tells, at once, how each command ended that has ended unnoticed: what runs until the
    // program closes must not be taken for running on when it ended the same moment.
    virtual void settleEndedCommands() = 0;
    // Stops every command still running, with everything it started: their ends are told as
    // for any other end.
    virtual void stopCommands() = 0;
};
