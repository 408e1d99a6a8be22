// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/CommandShell.h"
#include "texts/TextTables.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

// Runs the actions' commands through the shell and tells how each ended. Commands may overlap:
// one that ran beside another is named in its line, which would otherwise not tell which ended.
class CommandRunner final : public QObject {
    Q_OBJECT
public:
    CommandRunner(CommandShell &shell, const TextTables &texts, QObject *parent = nullptr);

    // The action and the moment it started are told by runningAction() while it runs.
    void run(const QString &commandLine, const QString &actionName = {},
             const QDateTime &startedAt = {});
    // The commands still running once those that ended unnoticed have told so; closing leaves
    // them running.
    QStringList stillRunning();
    // The action whose command was started last and still runs.
    struct RunningAction {
        QString actionName;
        QDateTime startedAt;
    };
    std::optional<RunningAction> runningAction() const;
    // Stops every command still running, with all it started; each tells its end as ever.
    void stopAll() { m_shell.stopCommands(); }

Q_SIGNALS:
    // The line that tells how a command ended, in the current language.
    void ended(const QString &line);
    // The line that tells that a command never ran, and why.
    void notStarted(const QString &line);

private:
    void tellEnd(const QString &commandLine, const CommandOutcome &outcome);

    CommandShell &m_shell;
    const TextTables &m_texts;
    struct RunningCommand {
        QString commandLine;
        bool besideAnother = false;
        RunningAction action;
    };
    std::vector<RunningCommand> m_running;
};
