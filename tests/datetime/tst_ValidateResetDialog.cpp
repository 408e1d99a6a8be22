/*
 * Presses Validate and Reset in a real dialog and reads back what the user would see. Each test
 * builds a DialogHarness, whose platform supplies a clock the test can set, starts it, fills the
 * fields and clicks. The results are then read from the info list, the box with the remaining
 * minutes, the fields and the session's record. A clock set before start() is the one the fields
 * and their fallback values begin with; one set later is seen only by what reads the clock anew.
 */
#include "tst_ValidateResetDialog.h"

#include "support/DialogInput.h"
#include "ui/CColoredLabel.h"

using namespace DialogInput;

void TestValidateResetDialog::validateReportsTheDistance_data() {
    QTest::addColumn<LocalTime>("clock");
    QTest::addColumn<QStringList>("event");
    QTest::addColumn<QString>("parts");
    QTest::addColumn<QString>("minutes");

    const LocalTime clock{2023, 9, 27, 9, 10, 3};
    const auto fields = [](const char *text) {
        return QString::fromLatin1(text).split(' ');
    };
    // 49 minutes 57 seconds are 49.95 minutes, which round to 50 and are padded to five digits.
    QTest::newRow("49 minutes 57 seconds")
        << clock << fields("2023 09 27 10 00 00") << "0 - 0 - 0;  0 : 49 : 57"
        << "00050";
    // The distance is 454 days, split into years of 365 days and months of 30: 454 - 365 = 89, and
    // 89 = 2 * 30 + 29. Calendar months play no part.
    QTest::newRow("over a year") << clock << fields("2024 12 24 18 00 00")
                                 << "1 - 2 - 29;  8 : 49 : 57"
                                 << "654290";
    QTest::newRow("one second") << clock << fields("2023 09 27 09 10 04") << "0 - 0 - 0;  0 : 0 : 1"
                                << "00000";
    QTest::newRow("thirty seconds round up")
        << clock << fields("2023 09 27 09 10 33") << "0 - 0 - 0;  0 : 0 : 30"
        << "00001";
    QTest::newRow("one day") << clock << fields("2023 09 28 09 10 03") << "0 - 0 - 1;  0 : 0 : 0"
                             << "01440";
    QTest::newRow("forty days") << clock << fields("2023 11 06 09 10 03")
                                << "0 - 1 - 10;  0 : 0 : 0"
                                << "57600";
    QTest::newRow("365 days across a leap day")
        << clock << fields("2024 09 26 09 10 03") << "1 - 0 - 0;  0 : 0 : 0"
        << "525600";
    // Twelve months are possible because 12 * 30 = 360 is less than a 365-day year: 363 = 360 + 3.
    QTest::newRow("363 days") << clock << fields("2024 09 24 09 10 03") << "0 - 12 - 3;  0 : 0 : 0"
                              << "522720";
    // 61 days, as February 2024 has 29; without the leap day the parts would read 0 - 2 - 0.
    QTest::newRow("into a leap March") << LocalTime{2023, 12, 31, 12, 0, 0}
                                       << fields("2024 03 01 12 00 00") << "0 - 2 - 1;  0 : 0 : 0"
                                       << "87840";
}

void TestValidateResetDialog::validateReportsTheDistance() {
    QFETCH(LocalTime, clock);
    QFETCH(QStringList, event);
    QFETCH(QString, parts);
    QFETCH(QString, minutes);

    DialogHarness harness;
    harness.platform.now = clock;
    harness.start();
    SetFields(harness, event);
    Click(harness, "validateButton");

    const QStringList texts = harness.infoTexts();
    // Only the last three lines are compared, so lines written during start-up do not matter.
    QCOMPARE(texts.mid(texts.size() - 3),
             (QStringList{"The 'Validate' button was pressed.",
                          "The user input data are OK. The event date lies in the future.",
                          "Distance from Event: " + parts +
                              "  Years - Months - Days; Hours : Minutes : Seconds"}));
    QCOMPARE(harness.child<CColoredLabel>("remainingValueLabel")->labelText(), minutes);
}

void TestValidateResetDialog::validateRefusesAnEventThatIsNotAhead() {
    DialogHarness harness;
    harness.start();
    Click(harness, "loopButton");
    harness.ticks(6);
    // The fields still hold the time of the start, so the event is not later than the clock and
    // must be refused.
    Click(harness, "validateButton");
    QCOMPARE(harness.lastInfoText(),
             "Error. The event date lies in the past. Please revise your input.");
    QCOMPARE(harness.child<CColoredLabel>("remainingValueLabel")->labelText(), "00000");
}

void TestValidateResetDialog::resetShowsTheClockAndRecordsTheStop() {
    DialogHarness harness;
    harness.start();
    SetFields(harness, {"2025", "01", "02", "03", "04", "05"});
    // The clock moves on after the start, so the fields can show 11:00:00 only if Reset reads it
    // again.
    harness.platform.now = {2023, 9, 27, 11, 0, 0};
    Click(harness, "resetButton");

    QCOMPARE(harness.lastInfoText(), "The 'Reset' button was pressed.");
    QCOMPARE(Fields(harness), (QStringList{"2023", "09", "27", "11", "00", "00"}));
    QCOMPARE(harness.child<CColoredLabel>("remainingValueLabel")->labelText(), "00000");
    QVERIFY(
        harness.session->record().text().endsWith("2023-09-27_11.00.00: Shutdown was stopped.\n"));
    // The fallback values stay those of the start.
    TypeInto(harness, "hourEdit", "99");
    // Leaving the field runs its check. 99 is no hour, so the fallback comes back: 09 from the
    // start, not 11 from the reset.
    ClickBackground(harness);
    QCOMPARE(harness.child<QLineEdit>("hourEdit")->text(), "09");
}
