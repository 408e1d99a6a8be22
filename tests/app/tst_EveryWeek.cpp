// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"
#include "support/TestMain.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>

#include <csignal>

// Runs the real program as a process of its own and judges it from outside: by the file its action
// leaves, by what control calls answer and by the text of the settings file. Both starts share one
// ProgramRun and so one working folder, where the schedule's line must outlast the first process.
// Expected days are counted from the first occurrence: one day on after the run and after the
// restart, two after a skip. Each start must be listening before it is asked anything, and the
// first must have ended before the second begins.
class TestEveryWeek : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsArmsTheNextDayAndIsArmedAgainAfterARestart();
};

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the file afresh at each call, so that a check sees what is on the disk at that moment.
QString SettingsText(const ProgramRun &run) {
    return QString::fromUtf8(
        ReadWholeFile(run.workingFolder.filePath(u"_Settings/Settings.txt"_s)));
}

} // namespace

// The real program with a schedule a few seconds ahead and a harmless action: it runs, the next
// day's occurrence is armed and said, and a restart in the folder arms it again.
void TestEveryWeek::runsArmsTheNextDayAndIsArmedAgainAfterARestart() {
    ProgramRun run;
    run.environment.insert(u"LANGUAGE"_s, u"en"_s);
    // No warning: the occurrence runs at its second.
    QDir(run.workingFolder.path()).mkpath(u"_Settings"_s);
    // Written and closed before the program starts, so that start-up finds the whole text.
    QFile settings(run.workingFolder.filePath(u"_Settings/Settings.txt"_s));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("Language = English\nWarningTime = 0\nKeepAwake = False\n");
    settings.close();
    // Everything expected below derives from this one moment. Begun at 23:59:58, the occurrence is
    // at 00:00:01 and the next day is the one after that, not the one after the test's start.
    const QDateTime first = QDateTime::currentDateTime().addSecs(3);
    const QString time = first.toString(u"HH:mm:ss"_s);
    QProcess *program =
        run.start({u"--every"_s, u"daily "_s + time, u"--action"_s, u"Touch"_s, u"--start"_s});
    QVERIFY(run.waitUntilListening());

    const QString ran = run.workingFolder.filePath(u"ran.txt"_s);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ran), 20000);
    const QString nextDay = first.addDays(1).toString(u"yyyy-MM-dd"_s);
    QJsonObject status;
    // The assignment stands inside the polled expression, so each try asks anew and the last
    // answer stays in status for the comparisons below. Only the start of due is compared, as a
    // UTC offset follows the time.
    QTRY_VERIFY_WITH_TIMEOUT(
        (status = run.statusObject()).value(u"due"_s).toString().startsWith(nextDay + u'T' + time),
        10000);
    QCOMPARE(status.value(u"state"_s).toString(), u"armed"_s);
    QCOMPARE(status.value(u"trigger"_s).toString(), u"schedule"_s);
    QCOMPARE(status.value(u"schedule"_s).toString(), u"daily "_s + time);
    QCOMPARE(status.value(u"action"_s).toString(), u"Touch"_s);
    const ProgramRun::Ending sentence = run.ask({u"--status"_s});
    QCOMPARE(sentence.exitCode, 0);
    QVERIFY2(sentence.output.contains(u"Scheduled daily at "_s + time + u'.'),
             qPrintable(sentence.output));
    QVERIFY2(sentence.output.contains(nextDay), qPrintable(sentence.output));
    // The newline in front ties the match to the start of a line.
    QVERIFY(SettingsText(run).contains(u"\nSchedule = daily "_s + time + u' '));

    ::kill(pid_t(program->processId()), SIGTERM);
    // A start while this process still ran would hand its options over instead of arming the
    // schedule itself.
    QVERIFY(program->waitForFinished(20000));
    QVERIFY(SettingsText(run).contains(u"\nSchedule = daily "_s + time + u' '));

    // Started again in the folder, with no option: the schedule is armed again.
    QProcess *again = run.start();
    QVERIFY(run.waitUntilListening());
    QTRY_VERIFY_WITH_TIMEOUT((status = run.statusObject()).value(u"trigger"_s) == u"schedule"_s,
                             10000);
    QVERIFY(status.value(u"due"_s).toString().startsWith(nextDay + u'T' + time));
    // Skipping drops one occurrence and keeps the schedule: with a first run on the 2nd, due moves
    // from the 3rd to the 4th.
    const ProgramRun::Ending skipped = run.ask({u"--skip"_s});
    QCOMPARE(skipped.exitCode, 0);
    QVERIFY(run.statusObject().value(u"due"_s).toString().startsWith(
        first.addDays(2).toString(u"yyyy-MM-dd"_s)));
    const ProgramRun::Ending cancelled = run.ask({u"--cancel"_s});
    QCOMPARE(cancelled.exitCode, 0);
    QVERIFY2(cancelled.output.contains(u"has ended"_s), qPrintable(cancelled.output));
    // Cancelling ended the whole schedule, not just its next occurrence, so there is nothing left
    // to skip and the exit status is no longer 0.
    QCOMPARE(run.ask({u"--skip"_s}).exitCode, 4);
    QVERIFY(!SettingsText(run).contains(u"Schedule = "_s));
    ::kill(pid_t(again->processId()), SIGTERM);
    QVERIFY(again->waitForFinished(20000));
}

VANTOREL_TEST_CLASS(TestEveryWeek)

#include "tst_EveryWeek.moc"
