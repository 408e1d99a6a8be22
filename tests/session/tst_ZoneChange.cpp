// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/WeeklySchedule.h"
#include "datetime/ZoneTime.h"
#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

class TestZoneChange : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void armedTimeFollowsIntoTheNewZone_data();
    void armedTimeFollowsIntoTheNewZone();
    void overdueWarningKeepsItsSeconds();
    void anUnreadableZoneIsSaidAtStartUp_data();
    void anUnreadableZoneIsSaidAtStartUp();
    void aDurationKeepsItsSecondsInAnotherZone();
    void aScheduledTimeTheNewZoneSkipsComesAfterTheGap();
};

namespace {

// The computer moves to the zone at the moment its clock shows, as a traveller's laptop does.
void MoveToZone(FakePlatform &platform, const QByteArray &zoneId) {
    const QTimeZone zone(zoneId);
    QVERIFY(zone.isValid());
    platform.now = LocalTimeAt(FakePlatform::Moment(platform.now, platform.zone), zone);
    platform.setZone(zone);
}

} // namespace

void TestZoneChange::armedTimeFollowsIntoTheNewZone_data() {
    QTest::addColumn<LocalTime>("clock"); // in Tokyo
    QTest::addColumn<LocalTime>("event"); // as entered
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<qint64>("runsAfter"); // seconds after the change; -1 never

    const QString toNewYork =
        "The time zone changed from Asia/Tokyo (UTC+09:00) to America/New_York (UTC-05:00).";
    // 20:00 in Tokyo is 06:00 in New York: the 23:30 the user entered is 17.5 hours away there.
    QTest::newRow("to a zone where it lies ahead")
        << LocalTime{2027, 3, 10, 20, 0, 0} << LocalTime{2027, 3, 10, 23, 30, 0}
        << QByteArray("America/New_York")
        << QStringList{toNewYork, "Moved: Shutdown will now run on 2027-03-10 at 23:30:00."}
        << QStringList{"2027", "03", "10", "23", "30", "00"} << qint64{17 * 3600 + 1799};
    // 20:00 in Tokyo is 00:00 of the next day in Auckland.
    QTest::newRow("to a zone where it has passed")
        << LocalTime{2027, 3, 10, 20, 0, 0} << LocalTime{2027, 3, 10, 23, 30, 0}
        << QByteArray("Pacific/Auckland")
        << QStringList{"The time zone changed from Asia/Tokyo (UTC+09:00) to Pacific/Auckland "
                       "(UTC+13:00).",
                       "The time of Shutdown, on 2027-03-10 at 23:30:00, has passed in the new "
                       "time zone. So that nothing happens unannounced, Shutdown now runs in 60 "
                       "seconds, unless you cancel or postpone it."}
        << QStringList{"2027", "03", "11", "00", "01", "01"} << qint64{60};
    // New York's clocks go forward from 02:00 to 03:00 that night.
    QTest::newRow("to a zone whose clocks skip it")
        << LocalTime{2027, 3, 13, 20, 0, 0} << LocalTime{2027, 3, 14, 2, 30, 0}
        << QByteArray("America/New_York")
        << QStringList{toNewYork,
                       "Error. This time does not exist that day because the clocks go forward. "
                       "Please revise your input.",
                       "Shutdown was stopped."}
        << QStringList{"2027", "03", "14", "02", "30", "00"} << qint64{-1};
}

// A user arms a shutdown for 23:30 and flies on: the action keeps to 23:30 on the clock, says
// so, and never runs hours early and unannounced at the old zone's 23:30.
void TestZoneChange::armedTimeFollowsIntoTheNewZone() {
    QFETCH(LocalTime, clock);
    QFETCH(LocalTime, event);
    QFETCH(QByteArray, zone);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, fields);
    QFETCH(qint64, runsAfter);
    SessionHarness harness;
    harness.platform.zone = QTimeZone("Asia/Tokyo");
    harness.platform.now = clock;
    ArmAt(*harness.session, event, QStringLiteral("Shutdown"));
    harness.runSeconds(1);

    MoveToZone(harness.platform, zone);
    const qsizetype before = harness.infoLines.size();
    harness.ticks(1);

    QCOMPARE(harness.infoLines.mid(before), lines);
    QCOMPARE(harness.fields(), fields);
    for (const QString &line : std::as_const(lines)) {
        QVERIFY2(harness.session->record().text().contains(line), qPrintable(line));
    }
    QCOMPARE(harness.session->countdown().running, runsAfter >= 0);
    if (runsAfter < 0) {
        harness.runSeconds(18 * 3600 / 100);
        QVERIFY(harness.platform.commands.isEmpty());
        return;
    }
    harness.platform.advanceClock(runsAfter - 3);
    harness.runSeconds(2);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(2);
    QCOMPARE(harness.platform.commands.size(), 1);
}

// The overdue warning counts seconds from the moment it came; a zone change only shows its time
// of day anew.
void TestZoneChange::overdueWarningKeepsItsSeconds() {
    SessionHarness harness;
    harness.platform.zone = QTimeZone("Europe/Berlin");
    harness.armInSeconds(600);
    harness.runSeconds(1);
    harness.platform.advanceClock(3600);
    harness.runSeconds(1);
    QVERIFY(harness.session->countdown().overdue);
    const qint64 due =
        FakePlatform::Moment(ReadFieldValues(harness.session->fields()), harness.platform.zone);

    MoveToZone(harness.platform, "Europe/London");
    harness.ticks(1);

    QCOMPARE(harness.fields(),
             FieldList(FieldTextsOf(LocalTimeAt(due, QTimeZone("Europe/London")))));
    const int left = int(due - FakePlatform::Moment(harness.platform.now, harness.platform.zone));
    QVERIFY(left > 50);
    harness.runSeconds(left - 1);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(2);
    QCOMPARE(harness.platform.commands.size(), 1);
}

void TestZoneChange::anUnreadableZoneIsSaidAtStartUp_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("line");

    QTest::newRow("English") << QByteArray("English")
                             << "The time zone \"Foo/Bar\" of this computer cannot be read; "
                                "Vantorel uses Europe/Berlin (UTC+02:00) instead.";
    QTest::newRow("German") << QByteArray("Deutsch")
                            << "Die Zeitzone „Foo/Bar“ dieses Rechners ist nicht lesbar; Vantorel "
                               "verwendet stattdessen Europe/Berlin (UTC+02:00).";
}

// The zone in place of the one that could not be read is named once, in the list and the record.
void TestZoneChange::anUnreadableZoneIsSaidAtStartUp() {
    QFETCH(QByteArray, language);
    QFETCH(QString, line);

    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.writeFile(QStringLiteral("_Settings/Settings.txt"), "Language = " + language + '\n');
    harness.platform.zone = QTimeZone("Europe/Berlin");
    harness.platform.unreadZone = "Foo/Bar";
    harness.start();
    QCOMPARE(harness.infoLines.filter(QStringLiteral("Foo/Bar")), QStringList{line});
    QVERIFY(harness.session->record().text().contains(line));
    harness.runSeconds(10);
    QCOMPARE(harness.infoLines.filter(QStringLiteral("Foo/Bar")).size(), 1);
}

// A duration counts seconds, which no zone changes: only its time of day is shown anew.
void TestZoneChange::aDurationKeepsItsSecondsInAnotherZone() {
    SessionHarness harness;
    QCOMPARE(harness.session
                 ->applyRequest({std::nullopt, 600, QStringLiteral("Reboot"), true, {}, {}, {}, {}})
                 .kind,
             RequestOutcome::Kind::Done);
    harness.runSeconds(100);
    MoveToZone(harness.platform, "Asia/Tokyo");
    harness.runSeconds(1);
    QCOMPARE(harness.session->secondsLeft(), 499);
    QCOMPARE(harness.fields(), FieldList(FieldTextsOf(harness.platform.after(499))));
    harness.runSeconds(498);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
}

// A schedule keeps its own rule for a time the clocks skip, also in the zone it moved to: the
// occurrence comes at the first second after the gap, and the schedule goes on.
void TestZoneChange::aScheduledTimeTheNewZoneSkipsComesAfterTheGap() {
    SessionHarness harness;
    harness.platform.zone = QTimeZone("Asia/Tokyo");
    harness.platform.now = {2027, 3, 13, 20, 0, 0};
    StartRequest request;
    request.actionName = QStringLiteral("Shutdown");
    request.start = true;
    request.schedule = WeeklyScheduleOf(u"daily 02:30");
    QCOMPARE(harness.session->applyRequest(request).kind, RequestOutcome::Kind::Done);
    harness.runSeconds(1);

    // New York's clocks go forward from 02:00 to 03:00 that night.
    MoveToZone(harness.platform, "America/New_York");
    const qsizetype before = harness.infoLines.size();
    harness.ticks(1);

    const QStringList lines{
        "The time zone changed from Asia/Tokyo (UTC+09:00) to America/New_York (UTC-05:00).",
        "Moved: Shutdown will now run on 2027-03-14 at 03:00:00."};
    QCOMPARE(harness.infoLines.mid(before), lines);
    QCOMPARE(harness.fields(), (QStringList{"2027", "03", "14", "03", "00", "00"}));
    QVERIFY(harness.session->countdown().running);
    // From 06:00:01 on the 13th to 03:00 on the 14th, an hour of the clock skipped between.
    const qint64 left = 20 * 3600 - 1;
    QCOMPARE(harness.session->secondsLeft(), left);
    harness.platform.advanceClock(left - 3);
    harness.runSeconds(2);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(2);
    QCOMPARE(harness.platform.commands.size(), 1);
    QVERIFY(harness.session->countdown().running);
    QCOMPARE(harness.fields(), (QStringList{"2027", "03", "15", "02", "30", "00"}));
}

VANTOREL_TEST_CLASS(TestZoneChange)

#include "tst_ZoneChange.moc"
