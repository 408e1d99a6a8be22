// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WakeAlarm.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <utility>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <powrprof.h>
#else
#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace {

using Refusal = Platform::WakeRefusal;

#ifndef Q_OS_WIN
// The alarm is kept by the kernel either way; without a real-time clock it cannot wake anything.
Platform::WakeAnswer ClockAnswer() {
    // The listing is empty when the folder is missing as well as when it holds no clock, so both
    // count as having none. Links to folders pass the Dirs filter, which matters as the kernel
    // lists its clocks here as links.
    if (QDir(QStringLiteral("/sys/class/rtc"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
            .isEmpty()) {
        return {Refusal::NoClock, QStringLiteral("no real-time clock in /sys/class/rtc")};
    }
    return {};
}

// Sorts an errno into the refusals the caller tells apart. It serves the program's own timer calls
// and the number the helper reports alike, so both ways of setting the alarm give the same
// answers. An unreadable number from the helper arrives as 0 and ends as Failed.
Platform::WakeAnswer RefusalOf(int error, const QString &text) {
    switch (error) {
    case EPERM:
    case EACCES:
        return {Refusal::NoPermission, text};
    case EINVAL:
    case ENODEV:
    case EOPNOTSUPP:
        return {Refusal::NoClock, text};
    default:
        return {Refusal::Failed, text};
    }
}
#endif

} // namespace

WakeAlarm::WakeAlarm(const QString &helperPath, QObject *parent)
    : QObject(parent), m_helperPath(helperPath) {}

QString WakeAlarm::helperBeside(const QString &programFolder) {
    const QString beside = programFolder + QStringLiteral("/vantorel-wake");
    if (QFileInfo(beside).isExecutable()) {
        return beside;
    }
    // From "/usr/bin" this gives "/usr/libexec/vantorel/vantorel-wake". Nothing checks that the
    // file is there: a wrong path shows up when the helper fails to start, and is answered as
    // NoPermission.
    return QDir::cleanPath(programFolder + QStringLiteral("/../libexec/vantorel/vantorel-wake"));
}

WakeAlarm::~WakeAlarm() {
    clear();
}

void WakeAlarm::answer(const Platform::WakeAnswer &answer) {
    // The context is a QPointer, so it turns null when the caller's object is destroyed; the
    // callback is null after clear(). Either one silences an answer that comes late from the
    // helper.
    if (m_context && m_answered) {
        m_answered(answer);
    }
}

#ifndef Q_OS_WIN

void WakeAlarm::set(qint64 moment, QObject *context,
                    std::function<void(const Platform::WakeAnswer &)> answered) {
    m_context = context;
    m_answered = std::move(answered);
    // The descriptor is kept from call to call, and a refusal for lack of the capability is
    // remembered, so later calls go straight to the helper.
    if (!m_ownTimerRefused && m_ownTimer < 0) {
        // Nothing reads this descriptor: the expiry itself wakes the computer, and the timer lasts
        // as long as the descriptor stays open.
        m_ownTimer = timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC | TFD_NONBLOCK);
        if (m_ownTimer < 0) {
            const int error = errno;
            if (error != EPERM) {
                // Errors other than EPERM are not remembered, so the next set() tries to create
                // the timer again.
                answer(RefusalOf(error, QString::fromLocal8Bit(std::strerror(error))));
                return;
            }
            // Without the capability the helper holds the timer.
            m_ownTimerRefused = true;
        }
    }
    if (m_ownTimer < 0) {
        setByHelper(moment);
        return;
    }
    // The interval stays zero, so the alarm goes off once. With TFD_TIMER_ABSTIME the value is a
    // point on the clock, not a delay, and setting it replaces the moment set before.
    itimerspec due{};
    due.it_value.tv_sec = time_t(moment);
    if (timerfd_settime(m_ownTimer, TFD_TIMER_ABSTIME, &due, nullptr) != 0) {
        const int error = errno;
        answer(RefusalOf(error, QString::fromLocal8Bit(std::strerror(error))));
        return;
    }
    answer(ClockAnswer());
}

void WakeAlarm::setByHelper(qint64 moment) {
    if (m_helperPath.isEmpty()) {
        answer({Refusal::NoPermission, QStringLiteral("no helper to set the alarm")});
        return;
    }
    if (!m_helper) {
        m_helper = new QProcess(this);
        // Only standard output carries answers; what the helper writes to standard error goes to
        // the program's own.
        m_helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(m_helper, &QProcess::readyReadStandardOutput, this, &WakeAlarm::readHelper);
        connect(m_helper, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // A helper that did start and then crashed also emits finished, which cleans up below.
            // One that never started emits no finished, so it has to be cleaned up and answered
            // for here.
            if (error != QProcess::FailedToStart) {
                return;
            }
            const QString why = m_helper->errorString();
            // The process is still emitting this signal, so it may only be deleted later. Clearing
            // the pointer at once lets the next set() start a new helper.
            m_helper->deleteLater();
            m_helper = nullptr;
            m_helperPending = 0;
            answer({Refusal::NoPermission, m_helperPath + QStringLiteral(": ") + why});
        });
        connect(m_helper, &QProcess::finished, this, [this] {
            // Ended on its own: the next moment starts it anew.
            if (m_helper) {
                m_helper->deleteLater();
                m_helper = nullptr;
                m_helperPending = 0;
            }
        });
        m_helper->start(m_helperPath, {});
    }
    // Counted for each line sent, as readHelper() takes one off for each line that comes back.
    ++m_helperPending;
    m_helper->write(QByteArray::number(moment) + '\n');
}

void WakeAlarm::readHelper() {
    // The callback run by answer() may call clear(), which stops the helper, so the pointer is
    // tested anew before each line.
    while (m_helper && m_helper->canReadLine()) {
        const QString line = QString::fromLocal8Bit(m_helper->readLine()).trimmed();
        // With two moments sent in quick succession the count is 2: the first line brings it to 1
        // and is skipped, the second to 0 and is answered. The callback already belongs to the
        // later moment, so the earlier result must not reach it.
        if (--m_helperPending > 0) {
            continue;
        }
        m_helperPending = 0;
        if (line == u"set") {
            answer(ClockAnswer());
        } else {
            // "refused <errno> <the system's words>"
            answer(RefusalOf(line.section(u' ', 1, 1).toInt(), line.section(u' ', 2)));
        }
    }
}

void WakeAlarm::stopHelper() {
    if (!m_helper) {
        return;
    }
    // The end of its input ends it; it holds nothing anyone needs once it is told so.
    QProcess *helper = std::exchange(m_helper, nullptr);
    m_helperPending = 0;
    // Waiting below can emit the process's signals; disconnected first, they no longer reach the
    // handlers here. The wait blocks the caller, for up to a second before the kill and up to
    // another after it.
    helper->disconnect(this);
    helper->closeWriteChannel();
    if (!helper->waitForFinished(1000)) {
        helper->kill();
        helper->waitForFinished(1000);
    }
    delete helper;
}

void WakeAlarm::clear() {
    m_answered = nullptr;
    // Closing the only descriptor of the timer disarms it. m_ownTimerRefused is left as it is, so
    // a later set() still goes to the helper.
    if (m_ownTimer >= 0) {
        ::close(m_ownTimer);
        m_ownTimer = -1;
    }
    stopHelper();
}

#else

namespace {

// The power plan's "Allow wake timers" (subgroup Sleep); 0 turns them off.
constexpr GUID SleepSubgroup = {
    0x238c9fa8, 0x0aad, 0x41ed, {0x83, 0xf4, 0x97, 0xbe, 0x24, 0x2c, 0x8f, 0x20}};
constexpr GUID AllowWakeTimers = {
    0xbd3b718a, 0x0680, 0x4d9d, {0x8a, 0xb2, 0xe1, 0xd2, 0xb4, 0xac, 0x80, 0x6d}};

// Whether the active plan turns wake timers off, on mains power or on battery; false where
// the system does not say.
bool WakeTimersOff() {
    GUID *scheme = nullptr;
    if (PowerGetActiveScheme(nullptr, &scheme) != ERROR_SUCCESS || !scheme) {
        return false;
    }
    // Both start as on, and any value but 0 counts as on. Mains 1 and battery 0 gives true: one of
    // the two is enough to keep the computer asleep.
    DWORD onMains = 1;
    DWORD onBattery = 1;
    const bool read = PowerReadACValueIndex(nullptr, scheme, &SleepSubgroup, &AllowWakeTimers,
                                            &onMains) == ERROR_SUCCESS &&
                      PowerReadDCValueIndex(nullptr, scheme, &SleepSubgroup, &AllowWakeTimers,
                                            &onBattery) == ERROR_SUCCESS;
    // PowerGetActiveScheme allocates the GUID and leaves it to the caller to free, so it is freed
    // before the result is returned, whether or not the reads succeeded.
    LocalFree(scheme);
    return read && (onMains == 0 || onBattery == 0);
}

QString LastErrorText(DWORD error) {
    return QStringLiteral("Windows error %1").arg(error);
}

} // namespace

void WakeAlarm::set(qint64 moment, QObject *context,
                    std::function<void(const Platform::WakeAnswer &)> answered) {
    m_context = context;
    m_answered = std::move(answered);
    if (!m_timer) {
        m_timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_MODIFY_STATE | SYNCHRONIZE);
        if (!m_timer) {
            answer({Refusal::Failed, LastErrorText(GetLastError())});
            return;
        }
    }
    // A positive due time is absolute: 100-nanosecond steps since 1601 (UTC).
    constexpr qint64 SecondsFrom1601To1970 = 11644473600;
    LARGE_INTEGER due;
    // Moment 0, the start of 1970, becomes 116444736000000000 steps.
    due.QuadPart = (moment + SecondsFrom1601To1970) * 10000000;
    // A successful SetWaitableTimer reports a missing resume ability only through the last error,
    // so a value left by an earlier call must not be mistaken for it.
    SetLastError(ERROR_SUCCESS);
    // The period 0 makes it fire once; the final TRUE asks for the computer to be resumed.
    if (!SetWaitableTimer(m_timer, &due, 0, nullptr, nullptr, TRUE)) {
        answer({Refusal::Failed, LastErrorText(GetLastError())});
        return;
    }
    // The timer is set all the same, but cannot resume the computer.
    if (GetLastError() == ERROR_NOT_SUPPORTED) {
        answer({Refusal::NoClock, QStringLiteral("the system cannot resume by a timer")});
        return;
    }
    // Asked only once the timer is set: it stays set, and the answer tells that the power plan may
    // keep it from waking the computer.
    if (WakeTimersOff()) {
        answer({Refusal::TimersOff, QStringLiteral("Allow wake timers is off")});
        return;
    }
    answer({});
}

void WakeAlarm::clear() {
    m_answered = nullptr;
    if (m_timer) {
        CancelWaitableTimer(m_timer);
        CloseHandle(m_timer);
        m_timer = nullptr;
    }
}

#endif
