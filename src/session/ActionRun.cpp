// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/ZoneTime.h"
#include "files/ErrorTexts.h"
#include "session/CommandRunner.h"

#include <QDateTime>
#include <QDebug>

void Session::ExecuteAction() {
    const ActionTrigger trigger = m_armed->trigger();
    const QString action = m_armed->countdown().state().selectedActionName;
    // Kept before the command runs: one that ends the computer's session leaves the next time
    // behind, never this one to come again.
    const std::optional<qint64> next = occurrenceAfter(trigger);
    if (next) {
        keepSchedule(KeptSchedule{trigger.schedule, *next, action});
    }
    runArmedAction();
    // At an end asked for meanwhile, the settings keep the next time for the next start.
    if (next && !m_platform.endRequested()) {
        armOccurrence(action, trigger.schedule, *next);
    }
}

void Session::runArmedAction() {
    m_armed->endEffects();
    // The line comes a second before; an event found come without it gets it now.
    if (!m_armed->countdown().state().executionAnnounced) {
        announceExecution();
    }
    const QString &action = m_armed->countdown().state().selectedActionName;
    const std::optional<QString> command = m_actions.FindActionCommand(action);
    if (!command) {
        return;
    }
    // An end asked for while a pause held the program comes before the command; the closing
    // steps follow.
    if (m_platform.endRequested()) {
        m_record.appendLine(nowText(), armedText(Msg::NotRunAtClosing));
        return;
    }
    m_record.appendLine(nowText(), m_texts.message(Msg::ExecutedAction) + *command);
    // Written first: a command that ends the session still leaves the record behind.
    writeExportFile();
    if (const std::optional<Platform::SystemAction> system = SystemActionNamed(action);
        system && m_systemActions.contains(action)) {
        takeSystemAction(*system, action);
        return;
    }
    const LocalTime now = m_platform.localTime();
    m_commands->run(*command, action,
                    QDateTime::fromSecsSinceEpoch(MomentOf(now), Qt::OffsetFromUTC, now.utcOffset));
}

void Session::takeSystemAction(Platform::SystemAction action, const QString &name) {
    const QString failure = m_platform.takeSystemAction(action);
    const QString line = failure.isEmpty()
                             ? m_texts.message(Msg::SystemActionAsked).arg(name)
                             : m_texts.message(Msg::SystemActionFailed).arg(name, failure);
    m_armed->tell(line);
}

QString Session::writeExportFile() {
    const ExportWriter::Written written = m_exports.write(nowText(), m_record.text());
    // A failure keeps the record in memory; the next export file holds all of it.
    if (written.error == 0) {
        return {};
    }
    const QString failure =
        FileErrorLine(m_texts, Msg::FileNotWritten, written.path, written.error);
    reportOutcome(failure);
    return failure;
}

bool Session::mayEnd() {
    if (!m_armed->countdown().running()) {
        return true;
    }
    // An action that runs while the question waits ran as armed, and the program stays.
    return askAboutTheArmedAction(Msg::EndWhileArmed);
}

void Session::withdrawQuestion() {
    m_platform.closeQuestion();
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
    for (const QString &commandLine : m_commands->stillRunning()) {
        m_record.appendLine(time, m_texts.message(Msg::CommandLeftRunning).arg(commandLine));
    }
    if (m_armed->countdown().running()) {
        m_record.appendLine(time, armedText(Msg::NotRunAtClosing));
    }
    if (!m_armed->countdown().state().actionStarted) {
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
    m_armed->countdown().end();
    m_armed->endEffects();
    m_armed->announceChange();
}
