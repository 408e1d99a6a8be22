// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

// Remembers the program whose end an action shall wait for, and describes, checks or arms it. A
// choice stands either for every process of a name or for one process, and byName decides which in
// both the text and the check. Without a choice, starting and validating report the same refusal.
void Session::chooseProgram(const WatchedProgram &program) {
    m_chosenProgram = program;
    Q_EMIT programChosen();
}

QString Session::chosenProgramText() const {
    if (!m_chosenProgram) {
        return {};
    }
    return m_chosenProgram->byName()
               ? m_texts.message(Msg::EveryProgramNamed).arg(m_chosenProgram->name)
               : m_chosenProgram->processText();
}

QList<RunningProgram> Session::runningPrograms() {
    return m_platform.runningPrograms();
}

QString Session::startAfterChosenProgram() {
    if (!m_chosenProgram) {
        endOpenEntry();
        AddInfoLine(m_texts.message(Msg::StartPressed));
        const QString refusal = m_texts.message(Msg::ChooseProgramFirst);
        reportOutcome(refusal);
        return refusal;
    }
    return armAfterProgram(shownItem(), *m_chosenProgram);
}

void Session::validateChosenProgram() {
    endOpenEntry();
    AddInfoLine(m_texts.message(Msg::ValidatePressed));
    if (!m_chosenProgram) {
        reportOutcome(m_texts.message(Msg::ChooseProgramFirst));
        return;
    }
    // One process must match in both number and name, because the system can give the number of an
    // ended process to another program.
    const bool runs = m_chosenProgram->byName()
                          ? !ProcessWatcher::processesNamed(m_chosenProgram->name).isEmpty()
                          : ProcessWatcher::nameOf(m_chosenProgram->pid) == m_chosenProgram->name;
    reportOutcome(
        m_texts.message(runs ? Msg::ProgramRuns : Msg::ProgramNotFound).arg(chosenProgramText()));
}
