// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/NumberText.h"
#include "support/SessionHarness.h"
#include "support/SystemForms.h"
#include "support/TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QTest>
#include <QTimeZone>

// Aiming the countdown at the event the fields show, by Start, Validate or a later start's
// request: what it announces, what it refuses, and when the action runs.
class TestArming : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Slots ending in _data fill the table for the slot of the same name without that ending; the
    // others run once.
    void startReportsTheDistance();
    void eventNowOrPastIsRefused();
    void secondStartRearms();
    void validateDuringACountdownRetargetsIt();
    void refusedPressKeepsTheArmedAction_data();
    void refusedPressKeepsTheArmedAction();
    void acrossAChangeOfTheClocks_data();
    void acrossAChangeOfTheClocks();
    void timeHoldsOnTheNightTheClocksGoBack_data();
    void timeHoldsOnTheNightTheClocksGoBack();
    void timeOfDayIsTheNextTimeTheClockShowsIt_data();
    void timeOfDayIsTheNextTimeTheClockShowsIt();
    void aDurationOutlastsASettingOfTheClock_data();
    void aDurationOutlastsASettingOfTheClock();
};

// Lets these types be columns of a test table, whose values travel through Qt's meta type system.
Q_DECLARE_METATYPE(StartRequest)
Q_DECLARE_METATYPE(TimeOfDay)

void TestArming::startReportsTheDistance() {
    SessionHarness harness;
    harness.armInSeconds(5400, QStringLiteral("Reboot"));
    // Only the last two lines count, as the list holds earlier ones too. 5400 seconds are 5400 /
    // 60 = 90.00 minutes and 5400 / 3600 = 1.50 hours.
    QCOMPARE(harness.infoLines.mid(harness.infoLines.size() - 2),
             (QStringList{"The 'Start' button was pressed.",
                          "Selected user action: Reboot in 5400 seconds = 90.00 minutes = 1.50 "
                          "hours"}));
    // The value shown is filled up with zeros to five digits.
    QCOMPARE(harness.session->valueText(), "05400");
    QCOMPARE(harness.platform.pauses, QList<int>{200});
    QCOMPARE(harness.session->countdown().selectedActionName, "Reboot");
}

void TestArming::eventNowOrPastIsRefused() {
    SessionHarness harness;
    // Zero seconds is the boundary: an event at the very moment of the press already counts as
    // past.
    harness.armInSeconds(0);
    QCOMPARE(harness.lastInfoLine(),
             "Error. The event date lies in the past. Please revise your input.");
    QVERIFY(!harness.session->countdown().running);
    // The refusal must not pass for an event that has come, which would set this flag and run the
    // action.
    QVERIFY(!harness.session->countdown().actionStarted);
}

void TestArming::secondStartRearms() {
    SessionHarness harness;
    harness.armInSeconds(3600);
    harness.ticks(20);
    // Twenty ticks bring the counter down to 6; the second start has to set it back to 11 and not
    // let it run on from where it was.
    QCOMPARE(harness.session->countdown().hideCountdown, 6);
    harness.session->start();
    QCOMPARE(harness.session->countdown().hideCountdown, 11);
    // The second start adds its own entry to the record and leaves the first one in place.
    // Shutdown is what armInSeconds arms when no name is given.
    QCOMPARE(harness.session->record().text().count("Selected Action: Shutdown"), 2);
}

void TestArming::validateDuringACountdownRetargetsIt() {
    SessionHarness harness;
    harness.armInSeconds(3600);
    harness.runSeconds(2);
    // Two seconds into an hour's countdown the fields name an event three seconds away. Nothing
    // may run in the next two seconds, and the third must run the action; with the old target
    // kept, almost an hour would still be left.
    harness.enterEventIn(3);
    harness.session->validate();
    harness.runSeconds(2);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
}

void TestArming::refusedPressKeepsTheArmedAction_data() {
    QTest::addColumn<bool>("validate"); // Validate pressed, else Start
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("shownAction"); // what the action box shows; empty: as armed

    // The harness's clock stands in 2023, so 2022 makes the date a past one. Each row spoils
    // either the year or the action box and leaves the other as it was armed.
    QTest::newRow("Start with a past year") << false << "2022"
                                            << "";
    QTest::newRow("Validate with a past year") << true << "2022"
                                               << "";
    // The remaining rows put something into the box that cannot be armed: the list's separator of
    // 30 dashes, an item that opens a directory, and a text that names no action.
    QTest::newRow("Start with the separator") << false << "" << QString(30, u'-');
    QTest::newRow("Start with the directory item") << false << ""
                                                   << "Open Vantorel Directory";
    QTest::newRow("Start with typed text") << false << ""
                                           << "Xyz";
}

// An action armed a minute ahead runs on time, whatever was refused meanwhile.
void TestArming::refusedPressKeepsTheArmedAction() {
    QFETCH(bool, validate);
    QFETCH(QString, year);
    QFETCH(QString, shownAction);

    SessionHarness harness;
    harness.armInSeconds(60, QStringLiteral("Reboot"));
    // Taken right after arming, so the later comparison shows that a refused press adds nothing to
    // the record and removes nothing from it.
    const QString record = harness.session->record().text();
    harness.runSeconds(10);

    if (!year.isEmpty()) {
        harness.session->editField(Field::Year, year);
    }
    if (!shownAction.isEmpty()) {
        harness.session->setActionText(shownAction);
    }
    if (validate) {
        harness.session->validate();
    } else {
        harness.session->start();
    }

    QVERIFY(harness.session->countdown().running);
    QCOMPARE(harness.session->record().text(), record);
    // Ten seconds have passed already, so 49 more make 59 and the action is still due; the next
    // second is the sixtieth.
    harness.runSeconds(49);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    // The reboot runs even where the box shows something else by now: what was armed is kept apart
    // from what the box shows.
    QCOMPARE(harness.platform.commands, QStringList{RebootCommandLine});
}

void TestArming::acrossAChangeOfTheClocks_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<LocalTime>("clock");
    QTest::addColumn<QStringList>("event");
    QTest::addColumn<int>("seconds"); // 0: the time does not exist that day

    const QByteArray berlin("Europe/Berlin");
    const QByteArray newYork("America/New_York");
    // The clock jumps from 02:00 to 03:00, so 34 seconds to the jump and 10 after it make 44.
    // Subtracting the clock readings would give 3644.
    QTest::newRow("Berlin, spring: over the skipped hour")
        << berlin << LocalTime{2024, 3, 31, 1, 59, 26}
        << QStringList{"2024", "03", "31", "03", "00", "10"} << 44;
    QTest::newRow("Berlin, spring: a skipped time")
        << berlin << LocalTime{2024, 3, 31, 1, 59, 26}
        << QStringList{"2024", "03", "31", "02", "30", "00"} << 0;
    // 02:00:10 comes twice that night, and the first one counts: 10 seconds to the hour and 10
    // beyond it.
    QTest::newRow("Berlin, autumn: the repeated hour's first time")
        << berlin << LocalTime{2024, 10, 27, 1, 59, 50}
        << QStringList{"2024", "10", "27", "02", "00", "10"} << 20;
    // The clock stands in the first pass of the repeated hour: 10 seconds to its end, 3600 for the
    // second pass and 10 after it make 3620.
    QTest::newRow("Berlin, autumn: over the repeated hour")
        << berlin << LocalTime{2024, 10, 27, 2, 59, 50}
        << QStringList{"2024", "10", "27", "03", "00", "10"} << 3620;
    QTest::newRow("New York, spring: over the skipped hour")
        << newYork << LocalTime{2024, 3, 10, 1, 59, 30}
        << QStringList{"2024", "03", "10", "03", "00", "30"} << 60;
    QTest::newRow("New York, spring: a skipped time")
        << newYork << LocalTime{2024, 3, 10, 1, 59, 30}
        << QStringList{"2024", "03", "10", "02", "15", "00"} << 0;
    // From 00:59 to 02:00 the clock reads 61 minutes, which is 3660 seconds; the repeated hour
    // adds 3600, hence 7260.
    QTest::newRow("New York, autumn: over the repeated hour")
        << newYork << LocalTime{2024, 11, 3, 0, 59, 0}
        << QStringList{"2024", "11", "03", "02", "00", "00"} << 7260;
}

// What Start announces is when the action runs, and a time that the clocks skip is refused.
void TestArming::acrossAChangeOfTheClocks() {
    QFETCH(QByteArray, zone);
    QFETCH(LocalTime, clock);
    QFETCH(QStringList, event);
    QFETCH(int, seconds);

    // The zone and the clock have to be in place before the session starts, so the harness is
    // built without starting it.
    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.platform.zone = QTimeZone(zone);
    // Without time zone data for that name the zone would be invalid, and the row would fail later
    // for a reason hard to see.
    QVERIFY(harness.platform.zone.isValid());
    harness.platform.now = clock;
    harness.start();
    EnterFields(*harness.session, event);
    harness.session->start();

    if (seconds == 0) {
        QCOMPARE(harness.lastInfoLine(),
                 "Error. This time does not exist that day because the clocks go forward. Please "
                 "revise your input.");
        QVERIFY(!harness.session->countdown().running);
        return;
    }
    QVERIFY2(harness.lastInfoLine().startsWith(
                 QStringLiteral("Selected user action: Shutdown in %1 seconds").arg(seconds)),
             qPrintable(harness.lastInfoLine()));
    QCOMPARE(harness.session->valueText(), NumberText(seconds, 5));
    // Stopping one second short and then going on by one pins the action to the exact second
    // announced, neither earlier nor later.
    harness.runSeconds(seconds - 1);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
    // The action ran when the local clock first showed the event's time.
    QCOMPARE(FieldList(FieldTextsOf(harness.platform.now)), event);
}

void TestArming::timeHoldsOnTheNightTheClocksGoBack_data() {
    QTest::addColumn<LocalTime>("clock");
    QTest::addColumn<StartRequest>("request");
    QTest::addColumn<qint64>("secondsLeft");

    // Berlin, 31 October 2027: at 03:00 summer time the clocks go back to 02:00, so the clock
    // shows every time from 02:00 to 02:59:59 twice.
    constexpr int summer = 7200;
    // These are offsets from UTC in seconds. As the last member of a LocalTime they say which of
    // the two passes a time such as 02:10 belongs to, which the clock reading alone leaves open.
    constexpr int winter = 3600;
    // Two hours from 01:30 summer time end at 02:30 winter time: 30 minutes to 02:00, an hour for
    // the first pass and 30 minutes into the second. Adding two hours to the clock reading would
    // give 03:30, an hour too late.
    QTest::newRow("--in 2h at 01:30 summer time")
        << LocalTime{2027, 10, 31, 1, 30, 0, summer}
        << StartRequest{std::nullopt, 7200, QStringLiteral("Reboot"), true, {}, {}, {}, {}}
        << qint64{7200};
    // The end is 02:30 in the second pass. Taken for the first pass, it would lie 40 minutes back
    // and be refused.
    QTest::newRow("--in 20m in the repeated hour's second pass")
        << LocalTime{2027, 10, 31, 2, 10, 0, winter}
        << StartRequest{std::nullopt, 1200, QStringLiteral("Reboot"), true, {}, {}, {}, {}}
        << qint64{1200};
    // The first 02:30 is already over here, but the second is still 20 minutes ahead, so the
    // request is not a past one.
    QTest::newRow("--at a time the clock shows again in 20 minutes")
        << LocalTime{2027, 10, 31, 2, 10, 0, winter}
        << StartRequest{LocalTime{2027, 10, 31, 2, 30, 0},
                        std::nullopt,
                        QStringLiteral("Reboot"),
                        true,
                        {},
                        {},
                        {},
                        {}}
        << qint64{1200};
    // Both passes are still to come, after 3600 and after 7200 seconds, and the earlier one is
    // armed.
    QTest::newRow("--at the repeated hour before its first pass")
        << LocalTime{2027, 10, 31, 1, 30, 0, summer}
        << StartRequest{LocalTime{2027, 10, 31, 2, 30, 0},
                        std::nullopt,
                        QStringLiteral("Reboot"),
                        true,
                        {},
                        {},
                        {},
                        {}}
        << qint64{3600};
}

// A duration is that many seconds, whatever the fields show; a time the clock shows twice is
// the next time it shows it.
void TestArming::timeHoldsOnTheNightTheClocksGoBack() {
    QFETCH(LocalTime, clock);
    QFETCH(StartRequest, request);
    QFETCH(qint64, secondsLeft);

    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.platform.zone = QTimeZone("Europe/Berlin");
    harness.platform.now = clock;
    harness.start();
    const RequestOutcome outcome = harness.session->applyRequest(request);

    QCOMPARE(outcome.kind, RequestOutcome::Kind::Done);
    QVERIFY(harness.session->countdown().running);
    // The count is checked before time moves on, so an event placed in the wrong pass shows up as
    // 3600 seconds too many or too few.
    QCOMPARE(harness.session->secondsLeft(), secondsLeft);
    harness.runSeconds(int(secondsLeft) - 1);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
}

void TestArming::timeOfDayIsTheNextTimeTheClockShowsIt_data() {
    QTest::addColumn<LocalTime>("clock");
    QTest::addColumn<TimeOfDay>("timeOfDay");
    QTest::addColumn<qint64>("secondsLeft");
    QTest::addColumn<QString>("line");

    const LocalTime evening{2027, 1, 2, 22, 0, 0};
    QTest::newRow("still to come today")
        << evening << TimeOfDay{23, 30, 0} << qint64{5400}
        << QStringLiteral("The event is today, 2027-01-02, at 23:30:00.");
    // One hour has gone by since 21:00, so the next one is 24 - 1 = 23 hours away.
    QTest::newRow("passed today")
        << evening << TimeOfDay{21, 0, 0} << qint64{23 * 3600}
        << QStringLiteral("21:00:00 has passed today: the event is tomorrow, 2027-01-03, at "
                          "21:00:00.");
    // A time equal to the present one counts as passed, so the wait is a full day of 86400 seconds
    // and not zero.
    QTest::newRow("the clock shows it now") << evening << TimeOfDay{22, 0, 0} << qint64{86400}
                                            << QStringLiteral("22:00:00 has passed today: the "
                                                              "event is tomorrow, 2027-01-03, at "
                                                              "22:00:00.");
    // The day after 31 December must carry over into the month and the year; the distance is one
    // hour to midnight and one after it.
    QTest::newRow("tomorrow is in the next year")
        << LocalTime{2027, 12, 31, 23, 0, 0} << TimeOfDay{1, 0, 0} << qint64{7200}
        << QStringLiteral("01:00:00 has passed today: the event is tomorrow, 2028-01-01, at "
                          "01:00:00.");
}

// --at 23:30 arms for the next time the clock shows it, and the outcome's line says which day.
void TestArming::timeOfDayIsTheNextTimeTheClockShowsIt() {
    QFETCH(LocalTime, clock);
    QFETCH(TimeOfDay, timeOfDay);
    QFETCH(qint64, secondsLeft);
    QFETCH(QString, line);

    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.platform.now = clock;
    harness.start();
    // Neither a full date nor a delay is set. The day is left for the session to work out from its
    // clock.
    StartRequest request;
    request.timeOfDay = timeOfDay;
    request.actionName = QStringLiteral("Reboot");
    request.start = true;
    const RequestOutcome outcome = harness.session->applyRequest(request);

    QCOMPARE(outcome.kind, RequestOutcome::Kind::Done);
    QCOMPARE(outcome.text, line);
    // The sentence that names the day has to reach the program's own list as well as whoever sent
    // the request.
    QVERIFY(harness.infoLines.contains(line));
    QVERIFY(harness.session->countdown().running);
    QCOMPARE(harness.session->secondsLeft(), secondsLeft);
}

void TestArming::aDurationOutlastsASettingOfTheClock_data() {
    QTest::addColumn<StartRequest>("request");
    QTest::addColumn<qint64>("setBy");
    QTest::addColumn<qint64>("secondsLeft");

    const StartRequest in60s{std::nullopt, 60, QStringLiteral("Reboot"), true, {}, {}, {}, {}};
    // Ten of the 60 seconds are used up when the clock is set, so 50 remain however far and in
    // whichever direction it moves.
    QTest::newRow("--in, the clock set back an hour") << in60s << qint64(-3600) << qint64(50);
    QTest::newRow("--in, the clock set forward an hour") << in60s << qint64(3600) << qint64(50);
    QTest::newRow("--in, the clock set forward a day") << in60s << qint64(86400) << qint64(50);
    // A time of the clock is that time, wherever the clock is set to.
    QTest::newRow("--at, the clock set back an hour")
        << StartRequest{LocalTime{2023, 9, 27, 9, 11, 3},
                        std::nullopt,
                        QStringLiteral("Reboot"),
                        true,
                        {},
                        {},
                        {},
                        {}}
        << qint64(-3600) << qint64(3650);
}

// Ten seconds after the start the clock is set: a duration still ends when its seconds have
// passed, and the list, the record and the fields say when that now is on the clock.
void TestArming::aDurationOutlastsASettingOfTheClock() {
    QFETCH(StartRequest, request);
    QFETCH(qint64, setBy);
    QFETCH(qint64, secondsLeft);

    SessionHarness harness;
    // The table relies on this starting time: 09:11:03 is 60 seconds ahead of it. After ten
    // seconds and an hour back the clock shows 08:10:13, which leaves 3600 + 50 = 3650 seconds to
    // that event.
    QCOMPARE(harness.platform.now, (LocalTime{2023, 9, 27, 9, 10, 3}));
    QCOMPARE(harness.session->applyRequest(request).kind, RequestOutcome::Kind::Done);
    harness.runSeconds(10);
    QCOMPARE(harness.session->secondsLeft(), 50);
    harness.platform.setClock(setBy);
    // Ticks give the session the chance to notice the new clock without time passing, which is why
    // 50 seconds and not 49 are still expected.
    harness.ticks(TicksPerSecond);
    QCOMPARE(harness.session->secondsLeft(), secondsLeft);
    // The status answer is JSON, and its seconds must agree with the session's own count after the
    // change.
    const QJsonObject status =
        QJsonDocument::fromJson(harness.session->control(ControlCommand::Status).text.toUtf8())
            .object();
    QCOMPARE(status.value(QStringLiteral("seconds_left")).toInteger(), secondsLeft);
    // What follows is about an event that moved with the clock. A request for a time of the clock
    // carries no delay, and its event stays where it was.
    if (!request.delaySeconds) {
        return;
    }
    const QString line = harness.session->armedText(Msg::ClockSet, QStringLiteral("50 seconds"));
    // The event is now told by the new clock: set back an hour, it shows 08:10:13, so the event
    // reads 08:11:03.
    QCOMPARE(harness.session->armedEventText(),
             EventTimeText(FieldTextsOf(harness.platform.after(50))).trimmed());
    QVERIFY(harness.infoLines.contains(line));
    QVERIFY(harness.session->record().text().contains(line));
    QCOMPARE(harness.fields(), FieldList(FieldTextsOf(harness.platform.after(50))));
    // Setting the clock must change the displayed event only. The action still runs after 49 + 1
    // seconds of real waiting.
    harness.runSeconds(49);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
}

VANTOREL_TEST_CLASS(TestArming)

#include "tst_Arming.moc"
