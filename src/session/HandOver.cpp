// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/LocalTimeStream.h"
#include "session/ActionWarning.h"
#include "session/CommandRunner.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// Both programs are the same build; the tag keeps bytes of anything else from being taken.
constexpr quint32 StateTag = 0x56414e32; // "VAN2"

} // namespace

// takeOver() reads these values back in the same order and with the same widths, as the stream
// holds no field names. A value added, dropped or retyped here must change there too, or the bytes
// are refused or misread.
QByteArray Session::handOverState() const {
    QByteArray bytes;
    QDataStream writer(&bytes, QIODevice::WriteOnly);
    writer.setVersion(QDataStream::Qt_6_0);
    const CountdownState &state = m_armed->countdown().state();
    writer << StateTag << m_record.text() << m_actionText << state.running;
    if (state.running) {
        // The next step goes over as a distance, not as a tick: with stepTick 120 and tickCounter
        // 100, 20 is written, which holds whatever the receiver's own counter shows.
        writer << state.selectedActionName << state.eventSeconds << state.armedEvent << state.zoneId
               << state.overdue << qint32(state.stepTick - state.tickCounter)
               << m_armed->warning().given() << windowWarning();
        const ActionTrigger &trigger = m_armed->trigger();
        writer << qint32(trigger.kind) << trigger.pid << trigger.programName << trigger.programEnded
               << quint32(trigger.schedule.days) << qint32(trigger.schedule.time.hour)
               << qint32(trigger.schedule.time.minute) << qint32(trigger.schedule.time.second)
               << trigger.occurrence;
    }
    // Written outside the block above, so the choice goes over even when no countdown runs.
    writer << m_armed->wake();
    return bytes;
}

// Everything is read into locals first, so a refusal returns false with the session still
// unchanged.
bool Session::takeOver(const QByteArray &handedOver) {
    QDataStream reader(handedOver);
    reader.setVersion(QDataStream::Qt_6_0);
    quint32 tag = 0;
    QString record;
    QString actionText;
    bool running = false;
    reader >> tag >> record >> actionText >> running;
    AimedEvent event;
    QString action;
    bool overdue = false;
    qint32 ticksToStep = 0;
    bool warningGiven = false;
    QString shownWarning;
    qint32 triggerKind = 0;
    ActionTrigger trigger;
    if (running) {
        reader >> action >> event.eventSeconds >> event.shown >> event.zoneId >> overdue >>
            ticksToStep >> warningGiven >> shownWarning >> triggerKind >> trigger.pid >>
            trigger.programName >> trigger.programEnded;
        quint32 days = 0;
        qint32 hour = 0;
        qint32 minute = 0;
        qint32 second = 0;
        reader >> days >> hour >> minute >> second >> trigger.occurrence;
        trigger.kind = ActionTrigger::Kind(triggerKind);
        trigger.schedule = {days, {hour, minute, second}};
    }
    bool wake = false;
    reader >> wake;
    // The status stays bad once a read ran past the end, so one check here covers all reads above;
    // atEnd() refuses surplus bytes.
    if (tag != StateTag || reader.status() != QDataStream::Ok || !reader.atEnd()) {
        return false;
    }
    m_record.takeEarlierLines(record);
    // Set before the countdown resumes: while none runs here, setWakeForAction() does not go on to
    // keepSchedule().
    setWakeForAction(wake);
    m_actionText = actionText;
    Q_EMIT actionTextChanged();
    if (!running) {
        return true;
    }
    tickNow();
    m_armed->countdown().resume(action, event, overdue, m_platform.sleptMilliseconds(),
                                ticksToStep);
    m_armed->countdown().setRemaining(secondsLeft());
    setFields(FieldTextsOf(event.shown));
    ShowRemainingValue();
    m_armed->warning().resume(warningGiven, shownWarning);
    if (trigger.kind == ActionTrigger::Kind::Schedule) {
        // The days are in place before the choice changes, so whoever hears of the new choice
        // finds the schedule's own days.
        m_scheduleDays = trigger.schedule.days;
        Q_EMIT scheduleDaysChanged();
        setArmingChoice(ArmingChoice::EveryWeek);
    }
    if (!trigger.waitsForProgram()) {
        m_armed->begin(trigger);
        m_armed->announceChange();
        return true;
    }
    // The program is waited for anew; one that ended during the hand-over ended now.
    WatchedProgram program{trigger.pid, trigger.pid == 0 ? trigger.programName : QString()};
    // A program with id 4242 is looked for by that id, its name left empty; id 0 means it is
    // looked for by name. The result is kept until the action is armed below.
    const bool watched = m_armed->watchProgram(program);
    m_armed->begin(trigger);
    m_armed->announceChange();
    // Only after begin() has set up the trigger can the end be told for it.
    if (!watched) {
        m_armed->endOfProgramUnseen();
    }
    return true;
}

void Session::recordLine(const QString &line) {
    m_armed->recordLine(line);
}

// Asking is not without effect: commands that ended unnoticed tell their end first, which is why
// this is not const.
bool Session::commandRunning() {
    return !m_commands->stillRunning().isEmpty();
}

bool Session::armedActionEndsTheDesktopSession() const {
    const QString &action = m_armed->countdown().state().selectedActionName;
    if (action.compare(u"Logoff", Qt::CaseInsensitive) == 0) {
        return true;
    }
    // An action without a command gives an empty text, which matches neither word, so the answer
    // is false.
    const QString command = m_actions.FindActionCommand(action).value_or(QString());
    return command.contains(u"terminate-session") || command.contains(u"terminate-user");
}
