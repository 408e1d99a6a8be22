// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"
#include "handover/ExitStatus.h"
#include "support/TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <ctime>
#include <grp.h>
#include <pwd.h>
#include <sys/timerfd.h>
#include <unistd.h>

// The alarm clock that wakes the computer, as the kernel holds it for the program or its helper:
// each alarm timer is a descriptor whose fdinfo shows clockid 8 (CLOCK_REALTIME_ALARM) and the
// time left until it expires. This machine has no real-time clock and never sleeps, so the wake
// itself is not seen; what is set, moved and cleared is.
class TestWakeAlarm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void alarmFollowsTheArmedAction();
    void helperCarriesTheAlarmForAnOrdinaryUser_data();
    void helperCarriesTheAlarmForAnOrdinaryUser();
    void helperAnswersEachLine_data();
    void helperAnswersEachLine();
};

namespace {

using namespace Qt::Literals::StringLiterals;

// The seconds left on each alarm timer the process holds.
QList<qint64> AlarmsOf(qint64 pid) {
    QList<qint64> alarms;
    const QString fdinfo = u"/proc/%1/fdinfo"_s.arg(pid);
    for (const QString &fd : QDir(fdinfo).entryList(QDir::Files)) {
        const QString info = QString::fromUtf8(ReadWholeFile(fdinfo + u'/' + fd));
        if (!QRegularExpression(u"^clockid:\\s+8$"_s, QRegularExpression::MultilineOption)
                 .match(info)
                 .hasMatch()) {
            continue;
        }
        const QRegularExpressionMatch value =
            QRegularExpression(u"^it_value:\\s+\\((\\d+),"_s, QRegularExpression::MultilineOption)
                .match(info);
        alarms.append(value.hasMatch() ? value.captured(1).toLongLong() : -1);
    }
    return alarms;
}

// Whether one alarm is set, expiring within a few seconds before the given seconds from now.
bool OneAlarmAbout(qint64 pid, qint64 seconds) {
    const QList<qint64> alarms = AlarmsOf(pid);
    return alarms.size() == 1 && alarms.first() <= seconds && alarms.first() > seconds - 20;
}

// The helper the program started, by its parent; 0 while there is none.
qint64 HelperOf(qint64 parent) {
    for (const QString &entry : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid) {
            continue;
        }
        const QByteArray stat = ReadWholeFile(u"/proc/%1/stat"_s.arg(pid));
        const qsizetype nameEnd = stat.lastIndexOf(')');
        if (stat.contains("(vantorel-wake)") && nameEnd > 0 &&
            stat.mid(nameEnd + 2).split(' ').value(1).toLongLong() == parent) {
            return pid;
        }
    }
    return 0;
}

bool HasRealTimeClock() {
    return !QDir(u"/sys/class/rtc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
}

// Whether this process may set the alarm clock itself.
bool MaySetAlarms() {
    const int timer = timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC);
    if (timer < 0) {
        return false;
    }
    ::close(timer);
    return true;
}

} // namespace

void TestWakeAlarm::alarmFollowsTheArmedAction() {
    if (!MaySetAlarms()) {
        QSKIP("The program sets the alarm itself only with CAP_WAKE_ALARM, as root has it");
    }
    ProgramRun run;
    run.start({u"--in"_s, u"1h"_s, u"--action"_s, u"One"_s, u"--start"_s, u"--wake"_s});
    QVERIFY(run.waitUntilListening());
    const qint64 program = run.lockHolder();

    // A minute before the warning, which comes a minute before the action.
    QTRY_VERIFY2_WITH_TIMEOUT(OneAlarmAbout(program, 3600 - 120), "no alarm an hour ahead", 10000);
    QCOMPARE(HelperOf(program), 0);
    QJsonObject status = run.statusObject();
    const QJsonObject wake = status.value(u"wake"_s).toObject();
    QCOMPARE(wake.value(u"set"_s).toBool(), HasRealTimeClock());
    QCOMPARE(QDateTime::fromString(wake.value(u"at"_s).toString(), Qt::ISODate)
                 .secsTo(QDateTime::fromString(status.value(u"due"_s).toString(), Qt::ISODate)),
             120);
    const ProgramRun::Ending sentence = run.ask({u"--status"_s});
    QVERIFY2(sentence.output.contains(HasRealTimeClock()
                                          ? u"The computer will be woken on "_s
                                          : u"The computer cannot be woken for it."_s),
             qPrintable(sentence.output));

    QCOMPARE(run.ask({u"--postpone"_s}).exitCode, ExitStatus::Done);
    QTRY_VERIFY2_WITH_TIMEOUT(OneAlarmAbout(program, 3600 + 600 - 120), "not moved", 10000);

    QCOMPARE(run.ask({u"--cancel"_s}).exitCode, ExitStatus::Done);
    QTRY_COMPARE_WITH_TIMEOUT(AlarmsOf(program), QList<qint64>(), 10000);
}

void TestWakeAlarm::helperCarriesTheAlarmForAnOrdinaryUser_data() {
    QTest::addColumn<bool>("capability");
    QTest::newRow("the helper given cap_wake_alarm") << true;
    QTest::newRow("the helper without it") << false;
}

// The program runs as nobody, who may not set the alarm clock: its helper, a copy given the
// file capability as the package gives it, holds the alarm instead, or says it may not.
void TestWakeAlarm::helperCarriesTheAlarmForAnOrdinaryUser() {
    QFETCH(bool, capability);
    if (geteuid() != 0) {
        QSKIP("Only root can give the helper its capability and start the program as nobody");
    }
    const passwd *nobody = getpwnam("nobody");
    const group *nogroup = getgrnam("nogroup");
    if (!nobody || !nogroup) {
        QSKIP("There is no user nobody to start the program as");
    }
    QTemporaryDir programs;
    QFile::setPermissions(programs.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther);
    const QString program = programs.filePath(u"vantorel"_s);
    const QString helper = programs.filePath(u"vantorel-wake"_s);
    QVERIFY(QFile::copy(QStringLiteral(VANTOREL_EXECUTABLE), program));
    QVERIFY(QFile::copy(QStringLiteral(VANTOREL_WAKE_HELPER), helper));
    if (capability) {
        QCOMPARE(QProcess::execute(u"setcap"_s, {u"cap_wake_alarm+ep"_s, helper}), 0);
    }

    ProgramRun run;
    const QString owner =
        QString::fromLocal8Bit(nobody->pw_name) + u':' + QString::fromLocal8Bit(nogroup->gr_name);
    for (const QString &folder : {run.workingFolder.path(), run.runtimeFolder.path()}) {
        QCOMPARE(QProcess::execute(u"chown"_s, {u"-R"_s, owner, folder}), 0);
    }
    run.executable = program;
    run.wrapper = {u"setpriv"_s, u"--reuid=%1"_s.arg(nobody->pw_uid),
                   u"--regid=%1"_s.arg(nogroup->gr_gid), u"--clear-groups"_s};
    run.environment.insert(u"HOME"_s, run.workingFolder.path());
    run.channels = QProcess::SeparateChannels;
    QProcess *started =
        run.start({u"--in"_s, u"1h"_s, u"--action"_s, u"One"_s, u"--start"_s, u"--wake"_s});
    run.channels = QProcess::ForwardedErrorChannel;
    QVERIFY(run.waitUntilListening());
    const qint64 holder = run.lockHolder();
    QVERIFY(AlarmsOf(holder).isEmpty());

    if (capability) {
        QTRY_VERIFY_WITH_TIMEOUT(HelperOf(holder) != 0, 10000);
        const qint64 carrier = HelperOf(holder);
        QTRY_VERIFY2_WITH_TIMEOUT(OneAlarmAbout(carrier, 3600 - 120), "no alarm an hour ahead",
                                  10000);
        QVERIFY(ReadWholeFile(u"/proc/%1/status"_s.arg(carrier))
                    .contains("\nUid:\t" + QByteArray::number(nobody->pw_uid) + '\t'));
        QCOMPARE(run.statusObject().value(u"wake"_s).toObject().value(u"set"_s).toBool(),
                 HasRealTimeClock());

        QCOMPARE(run.ask({u"--postpone"_s}).exitCode, ExitStatus::Done);
        QTRY_VERIFY2_WITH_TIMEOUT(OneAlarmAbout(carrier, 3600 + 600 - 120), "not moved", 10000);

        // It ends with the program that started it, however that ends.
        QCOMPARE(::kill(pid_t(holder), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(u"/proc/%1"_s.arg(carrier)), 10000);
        return;
    }
    QByteArray errors;
    QTRY_VERIFY_WITH_TIMEOUT((errors += started->readAllStandardError())
                                 .contains("vantorel: the computer cannot be woken: Operation not "
                                           "permitted"),
                             10000);
    const QJsonObject wake = run.statusObject().value(u"wake"_s).toObject();
    QCOMPARE(wake.value(u"set"_s).toBool(true), false);
    QVERIFY(AlarmsOf(holder).isEmpty());
    QCOMPARE(run.ask({u"--cancel"_s}).exitCode, ExitStatus::Done);
}

void TestWakeAlarm::helperAnswersEachLine_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("answer");

    const QByteArray inAnHour = QByteArray::number(QDateTime::currentSecsSinceEpoch() + 3600);
    QTest::newRow("a moment") << inAnHour + '\n' << QByteArray("set\n");
    QTest::newRow("words") << QByteArray("soon\n") << QByteArray("refused 22 Invalid argument\n");
    QTest::newRow("a negative moment")
        << QByteArray("-5\n") << QByteArray("refused 22 Invalid argument\n");
    QTest::newRow("a moment with more after it") << inAnHour + " rm -rf /\n"
                                                 << QByteArray("refused 22 Invalid argument\n");
    QTest::newRow("beyond any time")
        << QByteArray("99999999999999999999999\n") << QByteArray("refused 22 Invalid argument\n");
}

// Only a moment is taken; anything else is answered and changes nothing. The end of its input
// ends it.
void TestWakeAlarm::helperAnswersEachLine() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, answer);
    if (!MaySetAlarms()) {
        QSKIP("Without CAP_WAKE_ALARM the helper refuses every moment");
    }
    QProcess helper;
    EndWithTheTest(helper);
    helper.start(QStringLiteral(VANTOREL_WAKE_HELPER), {});
    QVERIFY(helper.waitForStarted());
    helper.write(line);
    QTRY_VERIFY(helper.canReadLine());
    QCOMPARE(helper.readLine(), answer);
    QCOMPARE(AlarmsOf(helper.processId()).size(), answer == "set\n" ? 1 : 0);
    helper.closeWriteChannel();
    QVERIFY(helper.waitForFinished(10000));
    QCOMPARE(helper.exitCode(), 0);
}

VANTOREL_TEST_CLASS(TestWakeAlarm)

#include "tst_WakeAlarm.moc"
