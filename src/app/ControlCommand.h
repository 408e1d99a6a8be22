#pragma once

#include <QStringList>

struct CommandLineOptions;

// --status, --cancel and --postpone: asks the program that runs in the folder the options
// choose, prints its answer and returns the exit status. Starts no program, needs no display
// and creates nothing, not even the folder.
int RunControlCommand(const CommandLineOptions &options, const QStringList &arguments);
