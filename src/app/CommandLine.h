// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "session/RequestOutcome.h"
#include "session/StartRequest.h"

#include <QString>
#include <QStringList>

#include <optional>

// Which folder the program keeps its folders and files in.
enum class FolderChoice {
    CurrentDirectory, // no option: where it was started
    Given,            // --folder DIR
    UserData,         // --user-folder: the per-user data folder, as for a desktop entry
};

struct CommandLineOptions {
    FolderChoice folderChoice = FolderChoice::CurrentDirectory;
    QString folder; // the DIR of --folder, as given
    StartRequest request;
    // --status, --cancel or --postpone: asks the program that runs in the folder, and starts none.
    std::optional<ControlCommand> control;
    // --json with --status: the answer as one JSON object.
    bool json = false;
    // --autostart on|off: start with the desktop in the folder, or no longer; starts none.
    std::optional<bool> autostart;

    friend bool operator==(const CommandLineOptions &, const CommandLineOptions &) = default;
};

struct ParsedCommandLine {
    enum class Outcome { Run, ShowHelp, ShowVersion, Refuse };

    Outcome outcome = Outcome::Run;
    CommandLineOptions options; // what to run with
    QString error;              // why the arguments were refused, in one sentence
};

// The longest --in: no event beyond the year 3000 can be set, so nothing longer is useful.
inline constexpr qint64 MaxDelaySeconds = qint64(1000) * 366 * 24 * 60 * 60;

// Reads the arguments, the program's name first. Touches no file and needs no application
// object, so it runs before anything else.
ParsedCommandLine ParseCommandLine(const QStringList &arguments);

// What --help and --version print.
QString CommandLineHelpText();
QString VersionText();
