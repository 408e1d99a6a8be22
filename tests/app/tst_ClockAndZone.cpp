// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"
#include "ShiftedClock.h"
#include "support/TestMain.h"

#include <QDateTime>
#include <QObject>
#include <QRegularExpression>

// The program's clock as the system gives it: the zone the TZ variable names in any of the C
// library's forms, and a duration that a setting of the clock does not stretch.
class TestClockAndZone : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eventTimeIsTheZonesAsTheCLibraryReadsIt_data();
    void eventTimeIsTheZonesAsTheCLibraryReadsIt();
    void durationOutlastsTheClockSetBack();
};

namespace {

// The local time an hour from now, as `date` shows it with the TZ value; the system's own zone
// for none.
QString InAnHour(const std::optional<QByteArray> &tz) {
    QProcess date;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TZ"));
    if (tz) {
        environment.insert(QStringLiteral("TZ"), QString::fromLatin1(*tz));
    }
    date.setProcessEnvironment(environment);
    date.start(QStringLiteral("date"),
               {QStringLiteral("-d"),
                u'@' + QString::number(QDateTime::currentSecsSinceEpoch() + 3600),
                QStringLiteral("+%Y-%m-%d %H:%M:%S")});
    return date.waitForFinished() ? QString::fromLatin1(date.readAllStandardOutput()).trimmed()
                                  : QString();
}

// The seconds --status says are left; -1 when it says none.
qint64 SecondsLeft(ProgramRun &run) {
    const ProgramRun::Ending status = run.ask({QStringLiteral("--status")});
    const QRegularExpressionMatch left =
        QRegularExpression(QStringLiteral(" in (\\d+) seconds? ")).match(status.output);
    return status.exitCode == 0 && left.hasMatch() ? left.captured(1).toLongLong() : -1;
}

} // namespace

void TestClockAndZone::eventTimeIsTheZonesAsTheCLibraryReadsIt_data() {
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<bool>("readable");

    QTest::newRow("a zone's name") << QByteArray("America/New_York") << true;
    QTest::newRow("a rule with a zone file's name") << QByteArray("EST5EDT") << true;
    QTest::newRow("a rule two hours behind UTC") << QByteArray("GMT+2") << true;
    QTest::newRow("a rule three hours ahead of UTC") << QByteArray("UTC-3") << true;
    QTest::newRow("no zone's name") << QByteArray("Foo/Bar") << false;
}

// --at names the clock's time an hour ahead as the shell's `date` shows it; a zone that cannot
// be read is the system's own, and the record says so.
void TestClockAndZone::eventTimeIsTheZonesAsTheCLibraryReadsIt() {
    QFETCH(QByteArray, tz);
    QFETCH(bool, readable);

    ProgramRun run;
    run.environment.insert(QStringLiteral("TZ"), QString::fromLatin1(tz));
    const QString inAnHour = InAnHour(readable ? std::optional(tz) : std::nullopt);
    QProcess *program = run.start({QStringLiteral("--at"), inAnHour, QStringLiteral("--action"),
                                   QStringLiteral("Touch"), QStringLiteral("--start")});
    QVERIFY(run.waitUntilListening());
    qint64 left = -1;
    QTRY_VERIFY_WITH_TIMEOUT((left = SecondsLeft(run)) >= 0, 20000);
    QVERIFY2(left > 3500 && left <= 3600, qPrintable(QString::number(left)));

    ::kill(pid_t(program->processId()), SIGTERM);
    QVERIFY(program->waitForFinished(20000));
    const QStringList exports = run.exportFiles();
    QCOMPARE(exports.size(), 1);
    const QString record = run.exportText(exports.first());
    const QString unread = QStringLiteral("The time zone \"%1\" of this computer cannot be read")
                               .arg(QString::fromLatin1(tz));
    QVERIFY2(record.contains(unread) != readable, qPrintable(record));
}

// Set back an hour, the clock would show the end of a duration an hour later: the duration
// still ends when its seconds have passed.
void TestClockAndZone::durationOutlastsTheClockSetBack() {
    if (!ShiftedClock::Available()) {
        QSKIP("libfaketime is missing; scripts/install-deps.sh installs it");
    }
    ProgramRun run;
    ShiftedClock clock;
    QVERIFY(clock.applyTo(run));
    QProcess *program =
        run.start({QStringLiteral("--in"), QStringLiteral("8s"), QStringLiteral("--action"),
                   QStringLiteral("Touch"), QStringLiteral("--start")});
    QVERIFY(run.waitUntilListening());
    QTRY_VERIFY_WITH_TIMEOUT(SecondsLeft(run) >= 0, 20000);

    QVERIFY(clock.shiftBy("-1h"));
    // Nothing left armed is the action having run.
    QTRY_VERIFY_WITH_TIMEOUT(SecondsLeft(run) <= 8, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo::exists(run.workingFolder.filePath(QStringLiteral("ran.txt"))), 20000);
    ::kill(pid_t(program->processId()), SIGTERM);
    QVERIFY(program->waitForFinished(20000));
    const QString record = run.exportText(run.exportFiles().constFirst());
    QVERIFY2(record.contains(QStringLiteral("The clock was set to another time.")),
             qPrintable(record));
}

VANTOREL_TEST_CLASS(TestClockAndZone)

#include "tst_ClockAndZone.moc"
