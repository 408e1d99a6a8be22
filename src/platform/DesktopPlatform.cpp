// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DesktopPlatform.h"

#include "datetime/ZoneTime.h"
#include "platform/AutostartEntry.h"
#include "platform/PreciseTimer.h"
#include "platform/ProcessList.h"
#include "platform/WindowTitles.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <memory>

#ifdef Q_OS_WIN
#include <qt_windows.h>
// After windows.h, which it needs.
#include <powrprof.h>
#else
#include <csignal>
#include <ctime>
#include <unistd.h>
#endif

namespace {

// The start of the first line of a command's error output, enough to tell what went wrong;
// whatever comes after it is dropped as it arrives.
class FirstLine {
public:
    void take(const QByteArray &chunk) {
        if (m_complete) {
            return;
        }
        const qsizetype end = chunk.indexOf('\n');
        m_bytes.append(chunk.left(end < 0 ? chunk.size() : end));
        // Room for the longest characters of the limit in any encoding.
        m_complete = end >= 0 || m_bytes.size() >= 4 * Limit;
        m_bytes.truncate(4 * Limit);
    }
    QString text() const { return QString::fromLocal8Bit(m_bytes).left(Limit).trimmed(); }

private:
    static constexpr qsizetype Limit = 200;
    QByteArray m_bytes;
    bool m_complete = false;
};

} // namespace

DesktopPlatform::DesktopPlatform() = default;
DesktopPlatform::~DesktopPlatform() = default;

LocalTime DesktopPlatform::localTime() {
    // One reading gives the time and its offset, so a change of offset cannot fall between.
    return LocalTimeAt(QDateTime::currentSecsSinceEpoch(), timeZone());
}

void DesktopPlatform::whenWoken(QObject *context, std::function<void()> woke) {
    if (!m_wakeWatcher) {
        m_wakeWatcher = std::make_unique<WakeWatcher>();
    }
    QObject::disconnect(m_wokeCall);
    m_wokeCall =
        QObject::connect(m_wakeWatcher.get(), &WakeWatcher::woke, context, std::move(woke));
}

std::unique_ptr<OneShotTimer> DesktopPlatform::createTimer(std::function<void()> fired) {
    return std::make_unique<PreciseTimer>(std::move(fired));
}

qint64 DesktopPlatform::clockMilliseconds() {
    return QDateTime::currentMSecsSinceEpoch();
}

void DesktopPlatform::whenClockChanges(QObject *context, std::function<void()> changed) {
    if (!m_clockWatcher) {
        m_clockWatcher = std::make_unique<ClockWatcher>();
    }
    QObject::disconnect(m_clockChangeCall);
    m_clockChangeCall =
        QObject::connect(m_clockWatcher.get(), &ClockWatcher::changed, context, std::move(changed));
}

QTimeZone DesktopPlatform::timeZone() {
    return m_localZone.read().zone;
}

QByteArray DesktopPlatform::unreadableZone() {
    return m_localZone.read().unreadable;
}

bool DesktopPlatform::endRequested() {
    return m_endRequestCheck && m_endRequestCheck();
}

QList<RunningProgram> DesktopPlatform::runningPrograms() {
    QList<RunningProgram> programs = UserProcesses();
    const QHash<qint64, QString> titles = WindowTitlesByProcess();
    for (RunningProgram &program : programs) {
        program.windowTitle = titles.value(program.pid);
    }
    return programs;
}

void DesktopPlatform::pause(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void DesktopPlatform::runCommand(const QString &commandLine, QObject *context,
                                 std::function<void(const CommandOutcome &)> ended) {
    auto *process = new QProcess(context);
    m_commands.erase(std::remove(m_commands.begin(), m_commands.end(), nullptr), m_commands.end());
    m_commands.emplace_back(process);
    // The output goes where the program's goes; the error output comes through a pipe, of which
    // only the start of the first line is kept, so memory stays flat whatever a command writes.
    process->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    auto firstLine = std::make_shared<FirstLine>();
    QObject::connect(process, &QProcess::readyReadStandardError, context,
                     [process, firstLine] { firstLine->take(process->readAllStandardError()); });
    const auto finish = [process, firstLine, ended](CommandOutcome outcome) {
        firstLine->take(process->readAllStandardError());
        if (outcome.firstErrorLine.isEmpty()) {
            outcome.firstErrorLine = firstLine->text();
        }
        process->deleteLater();
        ended(outcome);
    };
    QObject::connect(process, &QProcess::finished, context,
                     [finish](int exitCode, QProcess::ExitStatus status) {
                         finish({status == QProcess::CrashExit, exitCode, {}});
                     });
    QObject::connect(process, &QProcess::errorOccurred, context,
                     [process, finish](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             finish({true, -1, process->errorString(), true});
                         }
                     });
#ifdef Q_OS_WIN
    // cmd.exe /c takes the rest of its command line as the command, as it stands: Qt must not
    // quote it. Windows ends no child with its parent, so what the line starts runs on.
    process->setProgram(QStringLiteral("cmd.exe"));
    process->setNativeArguments(QStringLiteral("/c ") + commandLine);
    process->start();
#else
    // The line runs in a shell of its own behind an outer one, which alone goes down with
    // this process object when the program ends: the command itself runs on. The line is
    // handed over as the outer shell's $0, never pasted into its script. Both run in a session
    // of their own, so a hang-up of the program's terminal does not end the command.
    process->setChildProcessModifier([] { ::setsid(); });
    process->start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("/bin/sh -c \"$0\" & wait $!"), commandLine});
#endif
}

void DesktopPlatform::settleEndedCommands() {
    for (const QPointer<QProcess> &process : std::as_const(m_commands)) {
        // A look without waiting: an ended command's outcome is told from in here.
        if (process && process->state() != QProcess::NotRunning) {
            process->waitForFinished(0);
        }
    }
}

void DesktopPlatform::openWithDesktop(const QString &path, QObject *context,
                                      std::function<void(bool opened)> whenKnown) {
    if (!QFileInfo::exists(path)) {
        whenKnown(false);
        return;
    }
#ifdef Q_OS_WIN
    // The shell answers at once whether a program takes the file; nothing needs watching.
    Q_UNUSED(context);
    whenKnown(QDesktopServices::openUrl(QUrl::fromLocalFile(path)));
#else
    // Qt's own opener reports success as soon as xdg-open starts, even when no application
    // takes the file; xdg-open's exit status tells.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        whenKnown(false);
        return;
    }
    auto *process = new QProcess(context);
    QObject::connect(process, &QProcess::finished, context,
                     [process, whenKnown](int exitCode, QProcess::ExitStatus status) {
                         whenKnown(status == QProcess::NormalExit && exitCode == 0);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, context,
                     [process, whenKnown](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             whenKnown(false);
                             process->deleteLater();
                         }
                     });
    process->start(opener, {path});
#endif
}

#ifndef Q_OS_WIN
bool DesktopPlatform::showNotification(const QString &summary, const QString &body,
                                       const QList<NotificationAction> &actions,
                                       std::function<void(const QString &key)> pressed) {
    if (!m_notifications) {
        m_notifications = std::make_unique<DesktopNotifications>(QDBusConnection::sessionBus());
    }
    // Only the newest notification's buttons count.
    QObject::disconnect(m_notifications.get(), &DesktopNotifications::actionInvoked, nullptr,
                        nullptr);
    QObject::connect(m_notifications.get(), &DesktopNotifications::actionInvoked,
                     m_notifications.get(), std::move(pressed));
    return m_notifications->show(summary, body, actions);
}

void DesktopPlatform::closeNotification() {
    if (m_notifications) {
        m_notifications->close();
    }
}

bool DesktopPlatform::keepAwake(const QString &why, QString &failure) {
    if (!m_sleepInhibitor) {
        m_sleepInhibitor = std::make_unique<SleepInhibitor>(QDBusConnection::systemBus());
    }
    if (m_sleepInhibitor->take(why)) {
        return true;
    }
    failure = m_sleepInhibitor->failureReason();
    return false;
}

void DesktopPlatform::letSleep() {
    if (m_sleepInhibitor) {
        m_sleepInhibitor->release();
    }
}
#else
// The tray balloon is still to come; without a notification the warning shows in the window.
bool DesktopPlatform::showNotification(const QString &, const QString &,
                                       const QList<NotificationAction> &,
                                       std::function<void(const QString &key)>) {
    return false;
}

void DesktopPlatform::closeNotification() {}

// The request holds for the user-interface thread, which lives as long as the program.
bool DesktopPlatform::keepAwake(const QString &, QString &failure) {
    if (SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) == 0) {
        failure = QStringLiteral("SetThreadExecutionState refused the request");
        return false;
    }
    return true;
}

void DesktopPlatform::letSleep() {
    SetThreadExecutionState(ES_CONTINUOUS);
}
#endif

void DesktopPlatform::showMessageBox(const QString &text, BoxIcon icon) {
    QMessageBox box(icon == BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    m_messageBoxParent);
    box.exec();
}

bool DesktopPlatform::askYesNo(const QString &text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No, m_messageBoxParent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    m_questions.push_back(&box);
    const bool yes = box.exec() == QMessageBox::Yes;
    m_questions.pop_back();
    return yes;
}

void DesktopPlatform::closeQuestion() {
    for (QMessageBox *question : m_questions) {
        question->done(QMessageBox::No);
    }
}

bool DesktopPlatform::hasTray() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

qint64 DesktopPlatform::sleptMilliseconds() {
#ifdef Q_OS_WIN
    // The tick count runs on while the computer sleeps; the unbiased interrupt time, counted in
    // 100 ns, stands still.
    ULONGLONG withoutSleep = 0;
    QueryUnbiasedInterruptTime(&withoutSleep);
    return std::max<qint64>(0, qint64(GetTickCount64()) - qint64(withoutSleep / 10000));
#else
    // The boot clock runs on while the computer sleeps; the monotonic clock stands still.
    timespec boot{};
    timespec monotonic{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    clock_gettime(CLOCK_MONOTONIC, &monotonic);
    return (qint64(boot.tv_sec) - qint64(monotonic.tv_sec)) * 1000 +
           (qint64(boot.tv_nsec) - qint64(monotonic.tv_nsec)) / 1000000;
#endif
}

QStringList DesktopPlatform::uiLanguages() {
    return QLocale::system().uiLanguages();
}

void DesktopPlatform::stopCommands() {
    for (const QPointer<QProcess> &process : std::as_const(m_commands)) {
        if (!process || process->state() == QProcess::NotRunning) {
            continue;
        }
#ifdef Q_OS_WIN
        // Ends cmd.exe with every process it started.
        QProcess::startDetached(QStringLiteral("taskkill"),
                                {QStringLiteral("/T"), QStringLiteral("/F"), QStringLiteral("/PID"),
                                 QString::number(process->processId())});
#else
        // The outer shell leads a session and process group of its own: the command, and all it
        // started that kept to the group, go with it.
        ::kill(-pid_t(process->processId()), SIGTERM);
#endif
    }
}

#ifdef Q_OS_WIN
Platform::SystemActionOffer DesktopPlatform::offerOf(SystemAction action) {
    if (action == SystemAction::Suspend && !IsPwrSuspendAllowed()) {
        return {false, QStringLiteral("IsPwrSuspendAllowed: no")};
    }
    return {true, {}};
}

QString DesktopPlatform::takeSystemAction(SystemAction action) {
    const bool taken =
        action == SystemAction::Suspend ? SetSuspendState(FALSE, FALSE, FALSE) : LockWorkStation();
    return taken ? QString() : QStringLiteral("error %1").arg(GetLastError());
}
#else
LogindActions &DesktopPlatform::logindActions() {
    if (!m_logindActions) {
        m_logindActions = std::make_unique<LogindActions>(QDBusConnection::systemBus(),
                                                          qEnvironmentVariable("XDG_SESSION_ID"));
    }
    return *m_logindActions;
}

Platform::SystemActionOffer DesktopPlatform::offerOf(SystemAction action) {
    return logindActions().offerOf(action);
}

QString DesktopPlatform::takeSystemAction(SystemAction action) {
    return logindActions().take(action);
}
#endif
qint64 DesktopPlatform::elapsedMilliseconds() {
#ifdef Q_OS_WIN
    // The tick count runs on while the computer sleeps, and the clock's settings leave it be.
    return qint64(GetTickCount64());
#else
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    return qint64(boot.tv_sec) * 1000 + qint64(boot.tv_nsec) / 1000000;
#endif
}

void DesktopPlatform::setWakeAlarm(qint64 moment, QObject *context,
                                   std::function<void(const WakeAnswer &)> answered) {
    if (!m_wakeAlarm) {
        m_wakeAlarm = std::make_unique<WakeAlarm>(
            WakeAlarm::helperBeside(QCoreApplication::applicationDirPath()));
    }
    m_wakeAlarm->set(moment, context, std::move(answered));
}

void DesktopPlatform::clearWakeAlarm() {
    if (m_wakeAlarm) {
        m_wakeAlarm->clear();
    }
}

bool DesktopPlatform::startsWithDesktop(const QString &folder) {
    return AutostartIsOn(folder);
}

int DesktopPlatform::setStartWithDesktop(const QString &folder, bool on) {
    return SetAutostart(QCoreApplication::applicationFilePath(), folder, on);
}
