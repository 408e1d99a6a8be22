// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "session/ActionWarning.h"
#include "session/CommandRunner.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// Both programs are the same build; the tag keeps bytes of anything else from being taken.
constexpr quint32 StateTag = 0x56414e32; // "VAN2"

QDataStream &operator<<(QDataStream &stream, const LocalTime &time) {
    return stream << qint32(time.year) << qint32(time.month) << qint32(time.day)
                  << qint32(time.hour) << qint32(time.minute) << qint32(time.second)
                  << qint32(time.utcOffset);
}

QDataStream &operator>>(QDataStream &stream, LocalTime &time) {
    for (int *part : {&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second,
                      &time.utcOffset}) {
        qint32 value = 0;
        stream >> value;
        *part = value;
    }
    return stream;
}

} // namespace

QByteArray Session::handOverState() const {
    QByteArray bytes;
    QDataStream writer(&bytes, QIODevice::WriteOnly);
    writer.setVersion(QDataStream::Qt_6_0);
    const CountdownState &state = m_armed->countdown().state();
    writer << StateTag << m_record.text() << m_actionText << state.running;
    if (state.running) {
        writer << state.selectedActionName << state.eventSeconds << state.armedEvent << state.zoneId
               << state.overdue << qint32(state.stepTick - state.tickCounter)
               << m_armed->warning().given() << windowWarning();
        const ActionTrigger &trigger = m_armed->trigger();
        writer << qint32(trigger.kind) << trigger.pid << trigger.programName
               << trigger.programEnded;
    }
    return bytes;
}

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
        trigger.kind = ActionTrigger::Kind(triggerKind);
    }
    if (tag != StateTag || reader.status() != QDataStream::Ok || !reader.atEnd()) {
        return false;
    }
    m_record.takeEarlierLines(record);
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
    if (!trigger.waitsForProgram()) {
        m_armed->begin(trigger);
        m_armed->announceChange();
        return true;
    }
    // The program is waited for anew; one that ended during the hand-over ended now.
    WatchedProgram program{trigger.pid, trigger.pid == 0 ? trigger.programName : QString()};
    const bool watched = m_armed->watchProgram(program);
    m_armed->begin(trigger);
    m_armed->announceChange();
    if (!watched) {
        m_armed->endOfProgramUnseen();
    }
    return true;
}

void Session::recordLine(const QString &line) {
    m_armed->recordLine(line);
}

bool Session::commandRunning() {
    return !m_commands->stillRunning().isEmpty();
}

bool Session::armedActionEndsTheDesktopSession() const {
    const QString &action = m_armed->countdown().state().selectedActionName;
    if (action.compare(u"Logoff", Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QString command = m_actions.FindActionCommand(action).value_or(QString());
    return command.contains(u"terminate-session") || command.contains(u"terminate-user");
}
