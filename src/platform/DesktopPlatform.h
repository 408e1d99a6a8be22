// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Platform.h"

#ifndef Q_OS_WIN
#include "platform/DesktopNotifications.h"
#include "platform/LogindActions.h"
#include "platform/SleepInhibitor.h"
#endif

#include "platform/ClockWatcher.h"
#include "platform/WakeAlarm.h"
#include "platform/WakeWatcher.h"
#include "platform/ZoneSetting.h"

#include <QPointer>
#include <QProcess>

#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

// The real operating system: local clock, the shell (/bin/sh, cmd.exe on Windows), the
// desktop's opener, its notifications and logind over D-Bus, Qt message boxes and the
// system's locale.
class DesktopPlatform : public Platform {
public:
    DesktopPlatform();
    ~DesktopPlatform() override;

    // Message boxes are centred on this window; it may be set once the window exists.
    void setMessageBoxParent(QWidget *parent) { m_messageBoxParent = parent; }

    LocalTime localTime() override;
    QTimeZone timeZone() override;
    void pause(int milliseconds) override;
    void runCommand(const QString &commandLine, QObject *context,
                    std::function<void(const CommandOutcome &)> ended) override;
    void settleEndedCommands() override;
    void openWithDesktop(const QString &path, QObject *context,
                         std::function<void(bool opened)> whenKnown) override;
    bool showNotification(const QString &summary, const QString &body,
                          const QList<NotificationAction> &actions,
                          std::function<void(const QString &key)> pressed) override;
    void closeNotification() override;
    bool keepAwake(const QString &why, QString &failure) override;
    void letSleep() override;
    void showMessageBox(const QString &text, BoxIcon icon) override;
    bool askYesNo(const QString &text) override;
    qint64 sleptMilliseconds() override;
    void whenWoken(QObject *context, std::function<void()> woke) override;
    QStringList uiLanguages() override;
    void closeQuestion() override;
    bool hasTray() override;
    void stopCommands() override;
    SystemActionOffer offerOf(SystemAction action) override;
    QString takeSystemAction(SystemAction action) override;
    qint64 elapsedMilliseconds() override;
    QByteArray unreadableZone() override;
    bool endRequested() override;
    void setWakeAlarm(qint64 moment, QObject *context,
                      std::function<void(const WakeAnswer &)> answered) override;
    void clearWakeAlarm() override;
    QList<RunningProgram> runningPrograms() override;
    bool startsWithDesktop(const QString &folder) override;
    int setStartWithDesktop(const QString &folder, bool on) override;
    std::unique_ptr<OneShotTimer> createTimer(std::function<void()> fired) override;
    qint64 clockMilliseconds() override;
    void whenClockChanges(QObject *context, std::function<void()> changed) override;
    // What tells whether a request to end waits; none where the system sends no such request.
    void setEndRequestCheck(std::function<bool()> check) { m_endRequestCheck = std::move(check); }

private:
    QWidget *m_messageBoxParent = nullptr;
    // The questions askYesNo shows, while they are open: one may open while another waits.
    std::vector<QMessageBox *> m_questions;
    // The commands started; each goes with its context object.
    std::vector<QPointer<QProcess>> m_commands;
    // Made when first asked for, as the buses below are.
    std::unique_ptr<WakeWatcher> m_wakeWatcher;
    QMetaObject::Connection m_wokeCall;
    std::unique_ptr<ClockWatcher> m_clockWatcher;
    QMetaObject::Connection m_clockChangeCall;
    LocalZone m_localZone;
    std::function<bool()> m_endRequestCheck;
    // Made when first set.
    std::unique_ptr<WakeAlarm> m_wakeAlarm;
#ifndef Q_OS_WIN
    // Reached on first use: the buses are no cost to a start that never arms an action.
    std::unique_ptr<DesktopNotifications> m_notifications;
    std::unique_ptr<SleepInhibitor> m_sleepInhibitor;
    std::unique_ptr<LogindActions> m_logindActions;
    LogindActions &logindActions();
#endif
};
