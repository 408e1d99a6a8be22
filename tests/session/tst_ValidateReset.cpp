// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// Drives a session through its harness and checks what validating and resetting do to the info
// lines, the record, the fields, the value display and an armed countdown. Each test builds its
// own SessionHarness, so no state passes from one to the next. The usual path is to set the clock,
// enter six field texts, press a button, then read the results back from the session. Functions
// ending in _data supply rows, and Qt Test runs the function of the same name once per row with a
// fresh harness.
class TestValidateReset : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void validateReportsTheDistance_data();
    void validateReportsTheDistance();
    void validateRefusesAnEventThatIsNotAhead();
    void resetShowsTheClockAndStopsWhatRuns_data();
    void resetShowsTheClockAndStopsWhatRuns();
    void validateThatMovesTheArmedActionSaysSo_data();
    void validateThatMovesTheArmedActionSaysSo();
    void startAndValidateRefuseADayItsMonthLacks_data();
    void startAndValidateRefuseADayItsMonthLacks();
};

// The expected parts count in fixed units, not calendar ones: a year is 365 days and a month 30,
// whatever months the span crosses. The minutes are the whole distance rounded to the nearest
// minute and padded with zeros to at least five digits.
void TestValidateReset::validateReportsTheDistance_data() {
    QTest::addColumn<LocalTime>("clock");
    QTest::addColumn<QStringList>("event");
    QTest::addColumn<QString>("parts");
    QTest::addColumn<QString>("minutes");

    const LocalTime clock{2023, 9, 27, 9, 10, 3};
    // Splits one text into the six field texts in the order year, month, day, hour, minute,
    // second; leading zeros survive because nothing is converted to a number.
    const auto fields = [](const char *text) {
        return QString::fromLatin1(text).split(' ');
    };
    QTest::newRow("49 minutes 57 seconds")
        << clock << fields("2023 09 27 10 00 00") << "0 - 0 - 0;  0 : 49 : 57"
        << "00050";
    // The span is 454 days and 8:49:57. Taking off 365 leaves 89 days, which is 2 * 30 + 29. In
    // minutes it is 454 * 1440 + 529.95, rounded to 654290, so the display grows to six digits.
    QTest::newRow("over a year") << clock << fields("2024 12 24 18 00 00")
                                 << "1 - 2 - 29;  8 : 49 : 57"
                                 << "654290";
    QTest::newRow("one second") << clock << fields("2023 09 27 09 10 04") << "0 - 0 - 0;  0 : 0 : 1"
                                << "00000";
    // Thirty seconds is the smallest distance that shows as a minute; the row above, with one
    // second, shows none although its event is ahead.
    QTest::newRow("thirty seconds round up")
        << clock << fields("2023 09 27 09 10 33") << "0 - 0 - 0;  0 : 0 : 30"
        << "00001";
    QTest::newRow("one day") << clock << fields("2023 09 28 09 10 03") << "0 - 0 - 1;  0 : 0 : 0"
                             << "01440";
    QTest::newRow("forty days") << clock << fields("2023 11 06 09 10 03")
                                << "0 - 1 - 10;  0 : 0 : 0"
                                << "57600";
    // The event falls one day short of the same date a year later, yet 29 February 2024 lies
    // between, so the span is 365 days and counts as a full year.
    QTest::newRow("365 days across a leap day")
        << clock << fields("2024 09 26 09 10 03") << "1 - 0 - 0;  0 : 0 : 0"
        << "525600";
    // Months can reach 12, because a year needs 365 days: 363 is 12 * 30 + 3.
    QTest::newRow("363 days") << clock << fields("2024 09 24 09 10 03") << "0 - 12 - 3;  0 : 0 : 0"
                              << "522720";
    // 31 December to 1 March is 61 days in a leap year, hence 2 * 30 + 1 and 61 * 1440 = 87840
    // minutes.
    QTest::newRow("into a leap March") << LocalTime{2023, 12, 31, 12, 0, 0}
                                       << fields("2024 03 01 12 00 00") << "0 - 2 - 1;  0 : 0 : 0"
                                       << "87840";
}

void TestValidateReset::validateReportsTheDistance() {
    QFETCH(LocalTime, clock);
    QFETCH(QStringList, event);
    QFETCH(QString, parts);
    QFETCH(QString, minutes);

    // The harness is built unstarted so that the row's clock is already in place when start()
    // runs.
    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.platform.now = clock;
    harness.start();
    EnterFields(*harness.session, event);
    harness.session->validate();

    const QStringList texts = harness.infoLines;
    // Only the last three lines are compared, in order, so lines added by the start or by entering
    // the fields do not matter.
    QCOMPARE(texts.mid(texts.size() - 3),
             (QStringList{"The 'Validate' button was pressed.",
                          "The user input data are OK. The event date lies in the future.",
                          "Distance from Event: " + parts +
                              "  Years - Months - Days; Hours : Minutes : Seconds"}));
    QCOMPARE(harness.session->valueText(), minutes);
}

// No field is entered here, so validate() judges the fields as the start left them and must refuse
// them.
void TestValidateReset::validateRefusesAnEventThatIsNotAhead() {
    SessionHarness harness;
    harness.session->showLoopTime();
    // Six ticks of 250 ms are the second and a half that the loop time stays on display. Without
    // them the value read at the end could still be the loop time.
    harness.ticks(6);
    harness.session->validate();
    QCOMPARE(harness.lastInfoLine(),
             "Error. The event date lies in the past. Please revise your input.");
    QCOMPARE(harness.session->valueText(), "00000");
}

void TestValidateReset::resetShowsTheClockAndStopsWhatRuns_data() {
    QTest::addColumn<bool>("armed");

    QTest::newRow("an armed countdown is stopped, and that is said") << true;
    QTest::newRow("with nothing armed, nothing is said to be stopped") << false;
}

void TestValidateReset::resetShowsTheClockAndStopsWhatRuns() {
    QFETCH(bool, armed);
    SessionHarness harness;
    EnterFields(*harness.session, {"2025", "01", "02", "03", "04", "05"});
    if (armed) {
        harness.session->start();
    }
    // The clock moves after the countdown is armed, so 11:00:00 in the fields and in the record's
    // time stamp can only come from the reset itself.
    harness.platform.now = {2023, 9, 27, 11, 0, 0};
    // The answer has to be in place before reset() is called, as a question put through the
    // platform is answered from it.
    harness.platform.answerYes = true;
    harness.session->reset();

    const QStringList expectedLines =
        armed ? QStringList{"The 'Reset' button was pressed.", "Shutdown was stopped."}
              : QStringList{"The 'Reset' button was pressed."};
    // Comparing the tail also proves the unarmed case: the button's line must be the very last,
    // with no line about stopping after it.
    QCOMPARE(harness.infoLines.mid(harness.infoLines.size() - expectedLines.size()), expectedLines);
    QVERIFY(!harness.session->countdown().running);
    QCOMPARE(harness.fields(), (QStringList{"2023", "09", "27", "11", "00", "00"}));
    QCOMPARE(harness.session->valueText(), "00000");
    QCOMPARE(
        harness.session->record().text().endsWith("2023-09-27_11.00.00: Shutdown was stopped.\n"),
        armed);
    // Looks at the whole record, not just its end, so an unarmed reset may not leave such a line
    // anywhere in it.
    QCOMPARE(harness.session->record().text().contains("was stopped"), armed);
    // The fallback values stay those of the start.
    harness.session->beginFieldEntry(Field::Hour);
    // 99 is no hour, so finishing the entry brings back the fallback. The expected 09 differs from
    // both the 03 entered earlier and the 11 that the reset showed.
    harness.session->editField(Field::Hour, QStringLiteral("99"));
    harness.session->finishFieldEntry(Field::Hour);
    QCOMPARE(harness.session->fields()[Field::Hour], "09");
}

void TestValidateReset::validateThatMovesTheArmedActionSaysSo_data() {
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("moved"); // empty: nothing moved

    QTest::newRow("another hour") << "22"
                                  << "Moved: Shutdown will now run on 2025-01-02 at 22:04:05.";
    QTest::newRow("the same time") << "03"
                                   << "";
}

// Validate aims an armed countdown at what the fields show: when that is another time, the list
// and the record say so, and the record's lines agree with the tray and the warning.
void TestValidateReset::validateThatMovesTheArmedActionSaysSo() {
    QFETCH(QString, hour);
    QFETCH(QString, moved);
    SessionHarness harness;
    EnterFields(*harness.session, {"2025", "01", "02", "03", "04", "05"});
    harness.session->start();
    harness.session->beginFieldEntry(Field::Hour);
    harness.session->editField(Field::Hour, hour);
    // The hour's entry is still open at this point, without finishFieldEntry(); validate() has to
    // take the edited text as it stands.
    harness.session->validate();

    // Each comparison checks both directions: a move must give exactly this last line, and without
    // a move the last line must be another one.
    QCOMPARE(harness.lastInfoLine() == moved, !moved.isEmpty());
    QCOMPARE(harness.session->record().text().contains(moved), true);
    // When nothing moved, the check above holds for any record, since every text contains an empty
    // one; this one then shows that no move was recorded.
    QCOMPARE(harness.session->record().text().contains("Moved:"), !moved.isEmpty());
    // The armed event follows the fields in both rows: 22:04:05 after the move, 03:04:05 when the
    // same hour is entered again.
    QCOMPARE(harness.session->armedEventText(), "2025-01-02 " + hour + ":04:05");
}

void TestValidateReset::startAndValidateRefuseADayItsMonthLacks_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("line");

    const QStringList february29{"2027", "02", "29", "12", "00", "00"};
    QTest::newRow("Start, 29 February of a common year")
        << "Start" << february29 << false
        << "Error. 2027-02-29 is not a day: February 2027 has 28 days. Please revise your input.";
    QTest::newRow("Validate, 31 April")
        << "Validate" << QStringList{"2027", "04", "31", "12", "00", "00"} << false
        << "Error. 2027-04-31 is not a day: April 2027 has 30 days. Please revise your input.";
    QTest::newRow("Start in German")
        << "Start" << february29 << true
        << "Fehler. 2027-02-29 ist kein Tag: Der Februar 2027 hat 28 Tage. Bitte überarbeiten "
           "Sie Ihre Eingabe.";
}

// The fields take day 31 in every month; Start and Validate refuse a day that does not exist,
// as the command line does, instead of aiming at a day of the next month.
void TestValidateReset::startAndValidateRefuseADayItsMonthLacks() {
    QFETCH(QString, button);
    QFETCH(QStringList, fields);
    QFETCH(bool, german);
    QFETCH(QString, line);
    SessionHarness harness;
    if (german) {
        // A new session speaks English, as the other rows expect, so a single toggle gives German.
        harness.session->toggleLanguage();
    }
    EnterFields(*harness.session, fields);
    if (button == u"Start") {
        harness.session->start();
    } else {
        harness.session->validate();
    }

    QCOMPARE(harness.lastInfoLine(), line);
    // A refusal must leave no trace of an action: no countdown running, no selected action in the
    // record and the display still at zero.
    QVERIFY(!harness.session->countdown().running);
    QVERIFY(!harness.session->record().text().contains(": Selected Action: "));
    QCOMPARE(harness.session->valueText(), "00000");
}

VANTOREL_TEST_CLASS(TestValidateReset)

#include "tst_ValidateReset.moc"
