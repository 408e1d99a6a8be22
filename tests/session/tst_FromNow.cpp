// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

// From now: the fields hold a duration, which Start arms and Validate measures as --in does.
class TestFromNow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startArmsTheDurationAsInDoes_data();
    void startArmsTheDurationAsInDoes();
    void validateReportsTheDuration();
    void zeroDurationIsRefused();
    void switchingCarriesTheEventOver();
    void entriesFollowTheDurationsRules_data();
    void entriesFollowTheDurationsRules();
    void stepsStayWithinADuration();
    void resetEmptiesTheDuration();
    void aDateFromElsewhereEndsFromNow();
    void aRequestToStartArmsTheDurationShown();
};

namespace {

// Berlin, 28 March 2027: at 02:00 the clocks go forward to 03:00.
constexpr LocalTime BeforeSpringForward{2027, 3, 28, 1, 30, 0};

// Types days, hours, minutes and seconds into the fields with From now chosen.
void EnterDuration(Session &session, const QStringList &parts) {
    // From now comes first, since it changes how the texts after it are judged: 999 days pass only
    // as a duration. The two empty texts stand for year and month, which a duration leaves blank,
    // so that the parts land in day, hour, minute and second.
    session.setFromNow(true);
    EnterFields(session, QStringList{QString(), QString()} + parts);
}

} // namespace

// Each row gives the parts to type and the same length in seconds, which is what the --in side of
// the test gets: 0, 1, 30, 0 is 3600 + 30 * 60 = 5400.
void TestFromNow::startArmsTheDurationAsInDoes_data() {
    QTest::addColumn<QStringList>("duration");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<bool>("springForward");

    QTest::newRow("1 h 30 min") << QStringList{"0", "1", "30", "0"} << qint64{5400} << false;
    QTest::newRow("45 s") << QStringList{"00", "00", "00", "45"} << qint64{45} << false;
    QTest::newRow("2 days") << QStringList{"2", "0", "0", "0"} << qint64{172800} << false;
    // The largest duration the fields can hold: 999 * 86400 + 86399 = 86399999 seconds.
    QTest::newRow("999 d 23:59:59")
        << QStringList{"999", "23", "59", "59"} << MaxDurationSeconds << false;
    QTest::newRow("1 h across the clocks going forward")
        << QStringList{"0", "1", "0", "0"} << qint64{3600} << true;
}

// The same action, the same lines and the same moment as --in with the same duration.
void TestFromNow::startArmsTheDurationAsInDoes() {
    QFETCH(QStringList, duration);
    QFETCH(qint64, seconds);
    QFETCH(bool, springForward);

    // Both sessions are built alike, so a difference between them comes from the way the duration
    // was given. The harness is made without starting because zone and clock must be in place
    // before the session starts.
    const auto started = [&] {
        auto harness = std::make_unique<SessionHarness>(SessionHarness::NotStarted{});
        if (springForward) {
            harness->platform.zone = QTimeZone("Europe/Berlin");
            harness->platform.now = BeforeSpringForward;
        }
        harness->start();
        return harness;
    };
    const auto inWindow = started();
    EnterDuration(*inWindow->session, duration);
    inWindow->session->setActionText(QStringLiteral("Reboot"));
    QCOMPARE(inWindow->session->start(), QString());

    const auto byOption = started();
    // The request carries no date and time, only the seconds, and its true asks for the countdown
    // to start.
    const RequestOutcome outcome = byOption->session->applyRequest(
        StartRequest{std::nullopt, seconds, QStringLiteral("Reboot"), true, {}, {}, {}, {}});
    QCOMPARE(outcome.kind, RequestOutcome::Kind::Done);

    QVERIFY(inWindow->session->countdown().running);
    QCOMPARE(inWindow->session->secondsLeft(), seconds);
    QCOMPARE(inWindow->session->countdown().eventSeconds,
             byOption->session->countdown().eventSeconds);
    QCOMPARE(inWindow->session->armedEventText(), byOption->session->armedEventText());
    QCOMPARE(inWindow->lastInfoLine(), byOption->lastInfoLine());
    QCOMPARE(inWindow->session->record().text(), byOption->session->record().text());
    // The duration stays in the fields for another Start.
    QVERIFY(inWindow->session->fromNow());

    if (springForward) {
        // Start is at 01:30 and the hour counts as elapsed time: 30 minutes lead to 02:00, which
        // becomes 03:00, and 30 more to 03:30. Adding the hour to the wall clock would give 02:30,
        // a time this day does not have.
        QCOMPARE(inWindow->session->armedEventText(), "2027-03-28 03:30:00");
        inWindow->runSeconds(int(seconds) - 1);
        QVERIFY(inWindow->platform.commands.isEmpty());
        inWindow->runSeconds(1);
        QCOMPARE(inWindow->platform.commands.size(), 1);
    }
}

// Validate measures the duration but starts no countdown. The typed 1 d 2:03:04 is 86400 + 7200 +
// 180 + 4 = 93784 seconds, which holds 1563 whole minutes, shown with five digits.
void TestFromNow::validateReportsTheDuration() {
    SessionHarness harness;
    EnterDuration(*harness.session, {"1", "2", "3", "4"});
    harness.session->validate();

    QCOMPARE(harness.lastInfoLine(), "Distance from Event: 0 - 0 - 1;  2 : 3 : 4  Years - Months - "
                                     "Days; Hours : Minutes : Seconds");
    QCOMPARE(harness.session->valueText(), "01563");
    QVERIFY(!harness.session->countdown().running);
}

// A zero duration would be due at the very press of Start, so it ends in a line for the user and
// no countdown.
void TestFromNow::zeroDurationIsRefused() {
    SessionHarness harness;
    EnterDuration(*harness.session, {"0", "0", "0", "0"});
    harness.session->start();

    QCOMPARE(harness.lastInfoLine(),
             "The duration from now is zero. Please enter at least one second.");
    QVERIFY(!harness.session->countdown().running);
}

// What the fields showed stays what they mean: the distance of an event ahead, the end of a
// duration; an event passed is no duration.
void TestFromNow::switchingCarriesTheEventOver() {
    SessionHarness harness;
    QSignalSpy switched(harness.session.get(), &Session::fromNowChanged);
    // Two days, three hours and 25 seconds come out as 02, 03, 00 and 25; year and month go blank.
    harness.enterEventIn(2 * 86400 + 3 * 3600 + 25);
    harness.session->setFromNow(true);
    QCOMPARE(harness.fields(), (QStringList{"", "", "02", "03", "00", "25"}));
    QCOMPARE(harness.lastInfoLine(),
             "From now: the fields hold a duration in days, hours, minutes and seconds, which "
             "Start counts from the moment it is pressed.");
    QCOMPARE(switched.size(), 1);

    EnterFields(*harness.session, {"", "", "0", "1", "30", "0"});
    harness.session->setFromNow(false);
    // The way back adds the typed 1 h 30 min, 5400 seconds, to the clock and shows the date and
    // time it ends at.
    QCOMPARE(harness.fields(), FieldList(FieldTextsOf(harness.platform.after(5400))));
    QCOMPARE(harness.lastInfoLine(), "The fields hold the date and time of the event again.");
    QCOMPARE(switched.size(), 2);

    // An event a minute ago would give a negative duration, so zeros are shown instead.
    harness.enterEventIn(-60);
    harness.session->setFromNow(true);
    QCOMPARE(harness.fields(), (QStringList{"", "", "00", "00", "00", "00"}));
}

// The after column is what the field shows once the entry is finished; an empty rejection means
// that no line may appear. A refused entry goes back to the one-day duration set up by the test,
// so day 1000 gives 01 while hour 24 and minute 60 give 00.
void TestFromNow::entriesFollowTheDurationsRules_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("rejection");

    QTest::newRow("day 0") << Field::Day << "0"
                           << "00"
                           << "";
    QTest::newRow("day 999") << Field::Day << "999"
                             << "999"
                             << "";
    QTest::newRow("day 1000") << Field::Day << "1000"
                              << "01"
                              << "Input error in box: Day. The input number was too big: 1000. "
                                 "Please repeat the input.";
    QTest::newRow("hour 24") << Field::Hour << "24"
                             << "00"
                             << "Input error in box: Hour. The input number was too big: 24. "
                                "Please repeat the input.";
    QTest::newRow("minute 60") << Field::Minute << "60"
                               << "00"
                               << "Input error in box: Min. The input number was too big: 60. "
                                  "Please repeat the input.";
}

void TestFromNow::entriesFollowTheDurationsRules() {
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QString, rejection);

    SessionHarness harness;
    harness.enterEventIn(86400);
    harness.session->setFromNow(true);
    // Counted only now because setFromNow has just added a line of its own.
    const qsizetype lines = harness.infoLines.size();
    harness.session->beginFieldEntry(field);
    harness.session->editField(field, typed);
    harness.session->finishFieldEntry(field);

    QCOMPARE(harness.session->fields()[field], after);
    QCOMPARE(harness.infoLines.size(), lines + (rejection.isEmpty() ? 0 : 1));
    if (!rejection.isEmpty()) {
        QCOMPARE(harness.lastInfoLine(), rejection);
    }
}

void TestFromNow::stepsStayWithinADuration() {
    SessionHarness harness;
    EnterDuration(*harness.session, {"0", "23", "0", "0"});
    // 23 hours plus one carries into the day instead of wrapping to 00 within the same day.
    harness.session->step(Step{Field::Hour, 1});
    QCOMPARE(harness.fields(), (QStringList{"", "", "01", "00", "00", "00"}));
    harness.session->step(Step{Field::Day, -1});
    // This step and the one in the minutes start from zero and must stay there, neither wrapping
    // nor going negative.
    harness.session->step(Step{Field::Day, -1});
    harness.session->step(Step{Field::Minute, -1});
    QCOMPARE(harness.fields(), (QStringList{"", "", "00", "00", "00", "00"}));
    // Year and month are no part of a duration.
    harness.session->step(Step{Field::Year, 1});
    harness.session->step(Step{Field::Month, 1});
    QCOMPARE(harness.fields(), (QStringList{"", "", "00", "00", "00", "00"}));
    QVERIFY(!harness.session->isFieldUsed(Field::Year));
    QVERIFY(harness.session->isFieldUsed(Field::Day));

    EnterDuration(*harness.session, {"999", "23", "0", "0"});
    // One more hour would make 1000 days, over the limit of 999 d 23:59:59, so the step changes
    // nothing rather than moving the fields up to the limit.
    harness.session->step(Step{Field::Hour, 1});
    QCOMPARE(harness.fields(), (QStringList{"", "", "999", "23", "00", "00"}));
}

// Reset stops the countdown and sets the duration to zero but leaves From now chosen; the fields
// do not go back to a date and time.
void TestFromNow::resetEmptiesTheDuration() {
    SessionHarness harness;
    EnterDuration(*harness.session, {"0", "1", "0", "0"});
    harness.session->start();
    QVERIFY(harness.session->countdown().running);
    // Reset asks before it stops an armed countdown, so the answer has to be set beforehand.
    harness.platform.answerYes = true;
    harness.session->reset();

    QVERIFY(harness.session->fromNow());
    QCOMPARE(harness.fields(), (QStringList{"", "", "00", "00", "00", "00"}));
    QVERIFY(!harness.session->countdown().running);
}

// A request's time and Postpone put a date and time into the fields, which then mean one again.
void TestFromNow::aDateFromElsewhereEndsFromNow() {
    SessionHarness harness;
    EnterDuration(*harness.session, {"0", "1", "0", "0"});
    harness.session->start();
    harness.session->postpone();
    QVERIFY(!harness.session->fromNow());
    // Postpone counts on from the armed event: the hour plus ten minutes is 3600 + 600 = 4200
    // seconds from the clock.
    QCOMPARE(harness.fields(), FieldList(FieldTextsOf(harness.platform.after(4200))));

    harness.session->setFromNow(true);
    // This request does not ask for a start; the time it brings is enough to end From now.
    harness.session->applyRequest(
        StartRequest{harness.platform.after(600), std::nullopt, {}, false, {}, {}, {}, {}});
    QVERIFY(!harness.session->fromNow());
    QCOMPARE(harness.fields(), FieldList(FieldTextsOf(harness.platform.after(600))));
}

// --action and --start of a later start, without a time: the duration the window shows.
void TestFromNow::aRequestToStartArmsTheDurationShown() {
    SessionHarness harness;
    EnterDuration(*harness.session, {"0", "1", "0", "0"});
    // With neither a time nor seconds in the request, the one hour in the fields is armed. No tick
    // has passed since, so all 3600 seconds are left.
    const RequestOutcome outcome = harness.session->applyRequest(
        StartRequest{std::nullopt, std::nullopt, "Reboot", true, {}, {}, {}, {}});

    QCOMPARE(outcome.kind, RequestOutcome::Kind::Done);
    QCOMPARE(harness.session->secondsLeft(), 3600);
    QCOMPARE(harness.session->countdown().selectedActionName, "Reboot");
}

VANTOREL_TEST_CLASS(TestFromNow)

#include "tst_FromNow.moc"
