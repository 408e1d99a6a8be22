// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/ArmedAction.h"

#include "datetime/FieldTexts.h"
#include "datetime/TimeText.h"
#include "datetime/ZoneTime.h"
#include "session/ActionWarning.h"

#include <QStringList>

#include <algorithm>

ArmedAction::ArmedAction(Platform &platform, const TextTables &texts,
                         const SettingsValues &settings, ExecutedActionsRecord &record,
                         QObject *parent)
    : QObject(parent), m_platform(platform), m_texts(texts), m_settings(settings), m_record(record),
      m_warning(new ActionWarning(platform, texts, this)), m_keepAwake(platform),
      m_programWatcher(new ProcessWatcher(this)), m_actionWake(new ActionWake(platform, this)) {
    connect(m_programWatcher, &ProcessWatcher::ended, this,
            [this](const ProcessWatcher::Ending &ending) {
                m_trigger.programEnded = true;
                m_trigger.pid = ending.pid;
                Q_EMIT programEnded(ending);
            });
    // Every change of the armed action reaches the alarm: moved, postponed, taken over, stopped.
    connect(this, &ArmedAction::changed, this, &ArmedAction::followWake);
    connect(m_actionWake, &ActionWake::refused, this, &ArmedAction::tellWakeRefusal);
    connect(m_actionWake, &ActionWake::answered, this, &ArmedAction::wakeAnswered);
}

void ArmedAction::endOfProgramUnseen() {
    m_trigger.programEnded = true;
    Q_EMIT programEnded({m_trigger.pid, m_trigger.programName, std::nullopt});
}

bool ArmedAction::watchProgram(WatchedProgram &program) {
    return m_programWatcher->watch(program);
}

QList<qint64> ArmedAction::programPids() const {
    QList<qint64> pids = m_programWatcher->watching() ? m_programWatcher->watchedPids()
                                                      : QList<qint64>{m_trigger.pid};
    std::sort(pids.begin(), pids.end());
    return pids;
}

QString ArmedAction::programText() const {
    QStringList numbers;
    for (const qint64 pid : programPids()) {
        numbers.append(QString::number(pid));
    }
    return QStringLiteral("%1 (PID %2)").arg(m_trigger.programName, numbers.join(u", "));
}

qint64 ArmedAction::clockSeconds() {
    const qint64 seconds = m_secondsClock.secondsAt(m_platform.localTime());
    m_countdown.look(seconds, m_platform.elapsedMilliseconds());
    return seconds;
}

qint64 ArmedAction::millisecondsUntil(qint64 seconds) {
    const qint64 now = m_platform.clockMilliseconds();
    // The seconds count and the clock's milliseconds differ by a fixed offset; the reading of the
    // clock gives it, whichever second it falls in.
    const LocalTime clock = m_platform.localTime();
    return (seconds - m_secondsClock.secondsAt(clock) + MomentOf(clock)) * 1000 - now;
}

qint64 ArmedAction::secondsLeft() {
    return m_countdown.secondsLeft(clockSeconds());
}

QString ArmedAction::eventText() const {
    return EventTimeText(FieldTextsOf(m_countdown.state().armedEvent)).trimmed();
}

QString ArmedAction::nowText() const {
    return NowText(QStringLiteral("datetime"), m_platform.localTime());
}

void ArmedAction::tell(const QString &line) {
    Q_EMIT told(line);
    recordLine(line);
}

void ArmedAction::recordLine(const QString &line) {
    m_record.appendLine(nowText(), line);
}

void ArmedAction::begin(const ActionTrigger &trigger) {
    m_trigger = trigger;
    if (!trigger.waitsForProgram()) {
        m_programWatcher->stop();
    }
    // What wakes the computer is heard from before it is kept awake: the countdown then looks
    // at once whether the event passed meanwhile, and counts it as slept through.
    m_platform.whenWoken(this, [this] {
        m_countdown.noticeWaking();
        wokeForTheAction();
        Q_EMIT woken();
        Q_EMIT changed();
    });
    m_platform.whenClockChanges(this, [this] { Q_EMIT clockChanged(); });
    m_keepAwake.beginCountdown();
    m_actionWake->beginCountdown();
    m_wokenForIt = false;
    keepAwakeUntilTheAction();
}

void ArmedAction::keepAwakeUntilTheAction() {
    if ((m_settings.keepAwake || m_wokenForIt) &&
        m_keepAwake.hold(armedText(Msg::KeepAwakeReason)) == KeepAwake::Outcome::Failed) {
        Q_EMIT told(m_texts.message(Msg::KeepAwakeFailed));
    }
}

void ArmedAction::warnIfDue() {
    if (m_trigger.waitsForProgram()) {
        return;
    }
    const qint64 left = secondsLeft();
    m_warning->check(left, WarningSeconds(m_settings.warningTime, m_countdown.overdue()),
                     armedText(Msg::WarningBody, m_texts.secondsCount(left)));
}

QString ArmedAction::stop() {
    const bool wasRunning = m_countdown.stop();
    endEffects();
    QString line;
    if (wasRunning) {
        line = m_countdown.state().selectedActionName + m_texts.message(Msg::WasStopped);
        recordLine(line);
    }
    m_trigger = {};
    m_wokenForIt = false;
    return line;
}

void ArmedAction::endEffects() {
    m_programWatcher->stop();
    m_actionWake->clear();
    m_keepAwake.release();
    m_warning->withdraw();
    m_platform.closeQuestion();
}

void ArmedAction::setWake(bool wake) {
    m_wake = wake;
    followWake();
}

void ArmedAction::followWake() {
    // A program's end has no time that the computer could be woken for, not even once it came.
    if (!armed() || !m_wake || m_trigger.kind == ActionTrigger::Kind::ProgramEnd) {
        m_actionWake->clear();
        return;
    }
    const qint64 now = MomentOf(m_platform.localTime());
    const qint64 event = now + secondsLeft();
    const qint64 beforeWarning = event -
                                 WarningSeconds(m_settings.warningTime, m_countdown.overdue()) -
                                 ActionWake::MarginSeconds;
    // Armed within the warning's time, the computer is woken a margin before the action
    // instead: the action then comes overdue, warned anew.
    const qint64 moment = beforeWarning > now ? beforeWarning : event - ActionWake::MarginSeconds;
    if (moment <= now) {
        m_actionWake->clear();
        return;
    }
    m_actionWake->setFor(moment);
}

std::optional<LocalTime> ArmedAction::wakeTime() const {
    if (!m_actionWake->willWake()) {
        return std::nullopt;
    }
    return LocalTimeAt(*m_actionWake->moment(), m_platform.timeZone());
}

void ArmedAction::tellWakeRefusal(const Platform::WakeAnswer &answer) {
    qWarning("vantorel: the computer cannot be woken: %s", qUtf8Printable(answer.detail));
    const QString &action = m_countdown.state().selectedActionName;
    switch (answer.refusal) {
    case Platform::WakeRefusal::None:
        break;
    case Platform::WakeRefusal::NoPermission:
        Q_EMIT told(m_texts.message(Msg::WakeNoPermission).arg(action));
        break;
    case Platform::WakeRefusal::NoClock:
        Q_EMIT told(m_texts.message(Msg::WakeNoClock).arg(action));
        break;
    case Platform::WakeRefusal::TimersOff:
        Q_EMIT told(m_texts.message(Msg::WakeTimersOff).arg(action));
        break;
    case Platform::WakeRefusal::Failed:
        Q_EMIT told(m_texts.message(Msg::WakeFailed).arg(action, answer.detail));
        break;
    }
}

void ArmedAction::wokeForTheAction() {
    const std::optional<qint64> alarm = m_actionWake->moment();
    // A wake long before the alarm was somebody's own.
    constexpr qint64 EarlySeconds = 5;
    if (!armed() || !alarm || !m_actionWake->willWake() ||
        MomentOf(m_platform.localTime()) < *alarm - EarlySeconds) {
        return;
    }
    m_wokenForIt = true;
    // An action the wake came too late for is warned of as overdue, which says so itself.
    if (secondsLeft() > 0) {
        tell(armedText(Msg::WokenForAction));
    }
    keepAwakeUntilTheAction();
}
