// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/CommandRunner.h"

#include <algorithm>

// Hands command lines to the shell and turns each outcome into one line of text, sent out as a
// signal. run() keeps an entry in m_running until the shell's callback reaches tellEnd(), which
// removes it. stillRunning() and runningAction() answer from that same list, whose order is the
// order of starting.
CommandRunner::CommandRunner(CommandShell &shell, const TextTables &texts, QObject *parent)
    : QObject(parent), m_shell(shell), m_texts(texts) {}

void CommandRunner::run(const QString &commandLine, const QString &actionName,
                        const QDateTime &startedAt) {
    // The mark stays once set: a command that ever overlapped another is named at its end, even if
    // it ends last and alone.
    for (RunningCommand &running : m_running) {
        running.besideAnother = true;
    }
    // The emptiness test comes before the entry is added, so a lone command is not marked as
    // overlapping itself.
    m_running.push_back({commandLine, !m_running.empty(), {actionName, startedAt}});
    m_shell.runCommand(commandLine, this, [this, commandLine](const CommandOutcome &outcome) {
        tellEnd(commandLine, outcome);
    });
}

QStringList CommandRunner::stillRunning() {
    // Settling may run tellEnd(), which erases from m_running, so it must come before the loop.
    m_shell.settleEndedCommands();
    QStringList commandLines;
    for (const RunningCommand &running : m_running) {
        commandLines.append(running.commandLine);
    }
    return commandLines;
}

std::optional<CommandRunner::RunningAction> CommandRunner::runningAction() const {
    if (m_running.empty()) {
        return std::nullopt;
    }
    return m_running.back().action;
}

void CommandRunner::tellEnd(const QString &commandLine, const CommandOutcome &outcome) {
    // Of two equal command lines the earlier entry goes, whichever ended; both carry the mark, so
    // the text is the same.
    const auto running = std::find_if(
        m_running.begin(), m_running.end(),
        [&commandLine](const RunningCommand &each) { return each.commandLine == commandLine; });
    const bool besideAnother = running != m_running.end() && running->besideAnother;
    if (running != m_running.end()) {
        m_running.erase(running);
    }
    QString line = outcome.notStarted
                       ? m_texts.message(Msg::CommandNotStarted).arg(outcome.firstErrorLine)
                   : outcome.crashed ? m_texts.message(Msg::CommandKilled)
                                     : m_texts.message(Msg::CommandEnded).arg(outcome.exitCode);
    if (besideAnother) {
        line = QStringLiteral("%1: %2").arg(commandLine, line);
    }
    if (outcome.notStarted) {
        Q_EMIT notStarted(line);
        return;
    }
    // Exit code 0 leaves error output unmentioned; exit code 3 adds its first error line, if there
    // is one.
    if ((outcome.crashed || outcome.exitCode != 0) && !outcome.firstErrorLine.isEmpty()) {
        line += m_texts.message(Msg::CommandErrorLine).arg(outcome.firstErrorLine);
    }
    Q_EMIT ended(line);
}
