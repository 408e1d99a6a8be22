// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QString>

#include <optional>

struct CommandLineOptions;

// The folder the options choose becomes the current directory, so that the commands run there
// as if the program had been started in it. A folder that is missing is created. The folder, none
// when it cannot be created or entered.
std::optional<QString> EnterWorkingFolder(const CommandLineOptions &options);

// The application: sets up the program's looks and runs its one window until it ends.
class CVantorelApp final : public QApplication {
    Q_OBJECT
public:
    CVantorelApp(int &argc, char **argv);

    // Runs the program in the folder the options choose; returns the program's exit code.
    int InitInstance(const CommandLineOptions &options);

private:
    // Where this start's --in counts from.
    const qint64 m_startedAt;
};
