// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WakeAlarm.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QObject>
#include <QRegularExpression>
#include <QTest>

#include <optional>

#ifndef Q_OS_WIN
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

// The alarm clock as the system takes it: on Linux the alarm timer this process holds, seen in
// its fdinfo; on Windows (under Wine) the waitable timer's answer.
class TestWakeAlarm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setMovedAndCleared();
};

namespace {

#ifndef Q_OS_WIN
// The seconds left on each alarm timer (clockid 8, CLOCK_REALTIME_ALARM) that this process holds.
QList<qint64> OwnAlarms() {
    QList<qint64> alarms;
    const QString fdinfo = QStringLiteral("/proc/self/fdinfo");
    for (const QString &fd : QDir(fdinfo).entryList(QDir::Files)) {
        const QString info = QString::fromUtf8(ReadWholeFile(fdinfo + u'/' + fd));
        const QRegularExpressionMatch value =
            QRegularExpression(QStringLiteral("^it_value:\\s+\\((\\d+),"),
                               QRegularExpression::MultilineOption)
                .match(info);
        const bool alarmClock = QRegularExpression(QStringLiteral("^clockid:\\s+8$"),
                                                   QRegularExpression::MultilineOption)
                                    .match(info)
                                    .hasMatch();
        if (alarmClock && value.hasMatch()) {
            alarms.append(value.captured(1).toLongLong());
        }
    }
    return alarms;
}
#endif

} // namespace

void TestWakeAlarm::setMovedAndCleared() {
#ifndef Q_OS_WIN
    const int probe = timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC);
    if (probe < 0) {
        QSKIP("This process may not set the alarm clock itself (CAP_WAKE_ALARM)");
    }
    ::close(probe);
#endif
    WakeAlarm alarm({});
    std::optional<Platform::WakeAnswer> answer;
    const auto answered = [&answer](const Platform::WakeAnswer &given) {
        answer = given;
    };
    const qint64 now = QDateTime::currentSecsSinceEpoch();

    alarm.set(now + 3600, this, answered);
    QVERIFY(answer);
    // This machine may have no clock to wake it, or a power plan that turns wake timers off; the
    // system takes the alarm all the same.
    QVERIFY2(answer->refusal != Platform::WakeRefusal::Failed &&
                 answer->refusal != Platform::WakeRefusal::NoPermission,
             qPrintable(answer->detail));
#ifndef Q_OS_WIN
    const bool clock = !QDir(QStringLiteral("/sys/class/rtc"))
                            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                            .isEmpty();
    QCOMPARE(answer->refusal, clock ? Platform::WakeRefusal::None : Platform::WakeRefusal::NoClock);
    QCOMPARE(OwnAlarms().size(), 1);
    QVERIFY(OwnAlarms().first() > 3590 && OwnAlarms().first() <= 3600);
#endif

    answer.reset();
    alarm.set(now + 7200, this, answered);
    QVERIFY(answer);
#ifndef Q_OS_WIN
    QCOMPARE(OwnAlarms().size(), 1);
    QVERIFY(OwnAlarms().first() > 7190 && OwnAlarms().first() <= 7200);
#endif

    alarm.clear();
#ifndef Q_OS_WIN
    QVERIFY(OwnAlarms().isEmpty());
#endif
    // Set again after a clear, it answers again.
    answer.reset();
    alarm.set(now + 60, this, answered);
    QVERIFY(answer);
    alarm.clear();
}

VANTOREL_TEST_CLASS(TestWakeAlarm)

#include "tst_WakeAlarm.moc"
