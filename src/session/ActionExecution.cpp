// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "files/ErrorTexts.h"
#include "files/TextFile.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <cerrno>

void Session::ExecuteAction() {
    endCountdownEffects();
    // The list has always had this line so, in German and naming a function in either language;
    // it is kept word for word, as the catalog's texts are.
    AddInfoLine(QStringLiteral("Execute() - Gewählte Aktion: ") + m_countdown.selectedActionName);
    m_platform.pause(1000);
    const std::optional<QString> command =
        m_actions.FindActionCommand(m_countdown.selectedActionName);
    if (!command) {
        return;
    }
    m_record.appendLine(nowText(), m_texts.message(Msg::ExecutedAction) + *command);
    // Written first: a command that ends the session still leaves the record behind.
    writeExportFile();
    for (RunningCommand &running : m_runningCommands) {
        running.besideAnother = true;
    }
    m_runningCommands.push_back({*command, !m_runningCommands.empty()});
    m_platform.runCommand(*command, this,
                          [this, command = *command](const CommandOutcome &outcome) {
                              commandEnded(command, outcome);
                          });
}

void Session::commandEnded(const QString &command, const CommandOutcome &outcome) {
    const auto running = std::find_if(
        m_runningCommands.begin(), m_runningCommands.end(),
        [&command](const RunningCommand &each) { return each.commandLine == command; });
    const bool besideAnother = running != m_runningCommands.end() && running->besideAnother;
    if (running != m_runningCommands.end()) {
        m_runningCommands.erase(running);
    }
    QString line = outcome.crashed ? m_texts.message(Msg::CommandKilled)
                                   : m_texts.message(Msg::CommandEnded).arg(outcome.exitCode);
    if (besideAnother) {
        line = QStringLiteral("%1: %2").arg(command, line);
    }
    const bool failed = outcome.crashed || outcome.exitCode != 0;
    if (failed && !outcome.firstErrorLine.isEmpty()) {
        line += m_texts.message(Msg::CommandErrorLine).arg(outcome.firstErrorLine);
    }
    reportOutcome(line);
    // The next export file, at the latest the one written at closing, holds the outcome.
    m_record.appendLine(nowText(), line);
}

QString Session::writeExportFile() {
    const QString time = nowText();
    QString path = m_paths.exportFolder + ExportFileName(time);
    int error = 0;
    if (const auto own = m_ownExports.constFind(time); own != m_ownExports.cend()) {
        // This run's own export of the same second gives way to the fuller record.
        path = *own;
        error = WriteTextFile(path, m_record.text());
    } else {
        // A name that something else holds is never written over, nor through.
        for (int variant = 1; variant <= MaxExportVariants; ++variant) {
            path = m_paths.exportFolder + ExportFileName(time, variant);
            error = WriteNewTextFile(path, m_record.text());
            if (error != EEXIST) {
                break;
            }
        }
    }
    // A failure keeps the record in memory; the next export file holds all of it.
    if (error != 0) {
        const QString failure = FileErrorLine(m_texts, Msg::FileNotWritten, path, error);
        reportOutcome(failure);
        return failure;
    }
    m_ownExports.insert(time, path);
    return {};
}

bool Session::mayEnd() {
    if (!m_countdown.running) {
        return true;
    }
    // Timer ticks that arrive while the question waits are not counted.
    ++m_blockingDepth;
    const bool confirmed = m_platform.askYesNo(armedText(Msg::EndWhileArmed));
    --m_blockingDepth;
    return confirmed;
}

void Session::closingSteps(QPoint framePosition) {
    const QString time = nowText();
    QStringList failures;
    if (const int error =
            WriteSettingsFile(m_paths.settingsFile, m_settings.values, false, framePosition);
        error != 0) {
        failures.append(FileErrorLine(m_texts, Msg::FileNotWritten, m_paths.settingsFile, error));
        AddInfoLine(failures.constLast());
        // The window is about to vanish; the export file written next keeps the news.
        m_record.appendLine(time, failures.constLast());
    }
    m_platform.settleEndedCommands();
    for (const RunningCommand &running : m_runningCommands) {
        m_record.appendLine(time,
                            m_texts.message(Msg::CommandLeftRunning).arg(running.commandLine));
    }
    if (m_countdown.running) {
        m_record.appendLine(time, armedText(Msg::NotRunAtClosing));
    }
    if (!m_countdown.actionStarted) {
        m_record.appendLine(time, m_texts.message(Msg::NoActionStarted));
    }
    m_record.appendLine(time, m_texts.message(Msg::ManualTermination));
    if (const QString failure = writeExportFile(); !failure.isEmpty()) {
        failures.append(failure);
    }
    // The list that says so vanishes with the window: the user learns it all the same.
    for (const QString &failure : std::as_const(failures)) {
        qWarning().noquote() << QStringLiteral("vantorel: ") + failure;
    }
    if (!failures.isEmpty()) {
        Q_EMIT closingFailed(failures.join(u'\n'));
    }
    // A countdown still running ends here with the program; its action never runs.
    m_timer->stop();
    m_countdown.running = false;
    endCountdownEffects();
    Q_EMIT countdownChanged();
}
