// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TrayIcon.h"

#include "datetime/NumberText.h"
#include "datetime/TimeText.h"
#include "datetime/WeeklySchedule.h"
#include "session/Session.h"

#include <QApplication>
#include <QMenu>

namespace {

// Hours, minutes and seconds, the hours as many as there are: "26:04:09".
QString Duration(qint64 seconds) {
    return NumberText(seconds / 3600, 2) + u':' + NumberText(seconds / 60 % 60, 2) + u':' +
           NumberText(seconds % 60, 2);
}

// While the window is away the program looks at the time left once a minute: the tooltip then
// says it to the minute, rounded up, until the last minute.
qint64 ShownSecondsLeft(qint64 seconds, bool windowAway) {
    return windowAway && seconds > 60 ? (seconds + 59) / 60 * 60 : seconds;
}

} // namespace

TrayIcon::TrayIcon(Session &session, QObject *parent)
    : QObject(parent), m_session(session),
      m_icon(new QSystemTrayIcon(QApplication::windowIcon(), this)),
      m_menu(std::make_unique<QMenu>()) {
    m_show = m_menu->addAction(QString(), this, &TrayIcon::windowWanted);
    m_stop = m_menu->addAction(QString(), &m_session, &Session::cancel);
    m_postpone = m_menu->addAction(QString(), &m_session, &Session::postpone);
    m_quit = m_menu->addAction(QString(), this, &TrayIcon::quitWanted);
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::onActivated);
    // A click on the warning's balloon is its way to the window, as the notification's Show.
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, &TrayIcon::windowWanted);
    connect(&m_session, &Session::countdownChanged, this, &TrayIcon::update);
    connect(&m_session, &Session::languageChanged, this, &TrayIcon::update);
    // The wake's line comes and goes with the choice and the system's answer.
    connect(&m_session, &Session::wakeForActionChanged, this, &TrayIcon::update);
    connect(&m_session.armedAction(), &ArmedAction::wakeAnswered, this, &TrayIcon::update);
    // Where the desktop offers no notifications (Windows among them), the tray's balloon
    // carries the warning; its menu holds the warning's two buttons.
    connect(&m_session, &Session::warningWithoutNotification, this,
            [this](const QString &summary, const QString &body) {
                if (m_icon->isVisible()) {
                    m_icon->showMessage(summary, body);
                }
            });
    // The time left in the tooltip follows the countdown's steps, which say they changed it.
    // Hidden until the window's first showing tells: an icon shown for the moment before it
    // would flash in the desktop's tray.
    renewTexts();
}

TrayIcon::~TrayIcon() = default;

bool TrayIcon::wanted() const {
    return m_session.countdown().running || m_windowAway;
}

void TrayIcon::setWindowAway(bool away) {
    m_windowAway = away;
    update();
}

void TrayIcon::update() {
    renewTexts();
    m_icon->setVisible(wanted());
}

void TrayIcon::renewTexts() {
    retranslate();
    const TextTables &texts = m_session.texts();
    const CountdownState &countdown = m_session.countdown();
    const ArmedAction &armed = m_session.armedAction();
    if (armed.waitingForProgram()) {
        m_icon->setToolTip(texts.message(Msg::ProgramWaits)
                               .arg(countdown.selectedActionName, armed.programText()));
    } else if (countdown.running && armed.trigger().kind == ActionTrigger::Kind::Schedule) {
        // The next occurrence, and the schedule it comes from.
        const WeeklySchedule &schedule = armed.trigger().schedule;
        m_icon->setToolTip(
            m_session.armedText(Msg::TrayArmed, Duration(m_session.secondsLeft())) + u'\n' +
            texts.message(Msg::ScheduleStatus)
                .arg(WeekDaysText(schedule.days, LanguageOf(m_session.settings().language)),
                     WeeklyScheduleText(schedule).section(u' ', 1)));
    } else {
        m_icon->setToolTip(
            countdown.running
                ? m_session.armedText(Msg::TrayArmed, Duration(ShownSecondsLeft(
                                                          m_session.secondsLeft(), m_windowAway)))
                : texts.message(Msg::TrayIdle));
    }
    if (const std::optional<LocalTime> wake = armed.wakeTime()) {
        m_icon->setToolTip(m_icon->toolTip() + u'\n' +
                           texts.message(Msg::TrayWake)
                               .arg(NowText(QStringLiteral("date"), *wake),
                                    NowText(QStringLiteral("timewc"), *wake)));
    }
    m_stop->setEnabled(countdown.running);
    // Before the program ends there is no time yet to move.
    m_postpone->setEnabled(countdown.running && !armed.waitingForProgram());
}

void TrayIcon::retranslate() {
    const TextTables &texts = m_session.texts();
    m_show->setText(texts.message(Msg::TrayShow));
    m_stop->setText(texts.message(Msg::TrayStop));
    m_postpone->setText(texts.message(Msg::PostponeButton));
    m_quit->setText(texts.message(Msg::TrayQuit));
}

void TrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
        Q_EMIT windowWanted();
    }
}
