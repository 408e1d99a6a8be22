// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/CommandShell.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

// A shell that runs nothing: it records each command line, which runs until the test ends it,
// as a power command ends the program first.
class FakeShell : public virtual CommandShell {
public:
    QList<QString> commands;
    QList<std::function<void(const CommandOutcome &)>> runningCommands;
    // Called when a command runs, so a test can look at the world at that moment.
    std::function<void(const QString &)> whileCommandRuns;
    bool commandsEndedUnseen = false;
    int commandStops = 0;

    void runCommand(const QString &commandLine, QObject *,
                    std::function<void(const CommandOutcome &)> ended) override {
        commands.append(commandLine);
        runningCommands.append(std::move(ended));
        if (whileCommandRuns) {
            whileCommandRuns(commandLine);
        }
    }
    // Commands that have ended without the program's event loop having seen it yet.
    void settleEndedCommands() override {
        if (commandsEndedUnseen) {
            endCommands();
        }
    }
    void endCommands(const CommandOutcome &outcome = {}) {
        const auto ending = std::exchange(runningCommands, {});
        for (const auto &ended : ending) {
            ended(outcome);
        }
    }
    // Stopping commands ends each one running as by a signal.
    void stopCommands() override {
        ++commandStops;
        endCommands({.crashed = true, .exitCode = 0, .firstErrorLine = {}});
    }
};
