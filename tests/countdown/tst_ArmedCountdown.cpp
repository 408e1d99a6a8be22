// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CountdownFixture.h"
#include "support/SystemForms.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QObject>

// Tests when an armed action runs, and what must neither arm nor disturb it. Each test fills the
// window of a DialogHarness, clicks a button and reads the session's countdown. The harness's fake
// platform supplies the clock and time zone and collects the commands, so runSeconds() can move
// through an hour at once. Looking at the commands one second before the event and again at it
// pins the action to its exact second.
class TestArmedCountdown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusedPressKeepsTheArmedAction_data();
    void refusedPressKeepsTheArmedAction();
    void typedTextArmsNothing_data();
    void typedTextArmsNothing();
    void acrossAChangeOfTheClocks_data();
    void acrossAChangeOfTheClocks();
};

using namespace DialogInput;

namespace {

// Has to equal the text of the separator item, because SelectAction() looks items up by their
// text.
const QString Separator(30, QLatin1Char('-'));

// Sends key presses, as a user would, instead of setting the text. Selecting all first makes the
// first key replace the old name; without it "Xyz" would be added to that name.
void TypeIntoActionBox(const DialogHarness &harness, const QString &text) {
    QLineEdit *edit = harness.child<QComboBox>("actionCombo")->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// An empty year, item or typed leaves that input as it was when the action was armed, so each row
// has one thing wrong.
void TestArmedCountdown::refusedPressKeepsTheArmedAction_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");

    // The fake clock stands in 2023, so putting 2022 into the year field alone moves the event
    // into the past.
    QTest::newRow("Start with a past year") << "startButton"
                                            << "2022"
                                            << ""
                                            << "";
    QTest::newRow("Validate with a past year") << "validateButton"
                                               << "2022"
                                               << ""
                                               << "";
    QTest::newRow("Start with the separator") << "startButton"
                                              << "" << Separator << "";
    QTest::newRow("Start with the directory item") << "startButton"
                                                   << ""
                                                   << "Open Vantorel Directory"
                                                   << "";
    QTest::newRow("Start with typed text") << "startButton"
                                           << ""
                                           << ""
                                           << "Xyz";
}

// An action armed a minute ahead runs on time, whatever was refused meanwhile.
void TestArmedCountdown::refusedPressKeepsTheArmedAction() {
    QFETCH(QString, button);
    QFETCH(QString, year);
    QFETCH(QString, item);
    QFETCH(QString, typed);

    DialogHarness harness;
    StartWithEventAhead(harness, 60);
    SelectAction(harness, "Reboot");
    Click(harness, "startButton");
    // Kept from the moment of arming, to show below that the refused press changed nothing in it.
    const QString record = harness.session->record().text();
    harness.runSeconds(10);

    if (!year.isEmpty()) {
        // Field 0 is the year; the other fields keep the armed event's values.
        FieldEdit(harness, 0)->setText(year);
    }
    if (!item.isEmpty()) {
        SelectAction(harness, item);
    }
    if (!typed.isEmpty()) {
        TypeIntoActionBox(harness, typed);
    }
    Click(harness, qPrintable(button));

    QVERIFY(harness.session->countdown().running);
    QCOMPARE(harness.session->record().text(), record);
    // Ten seconds have passed already, so this reaches second 59 of 60, where nothing may have
    // run; the next second must bring the command.
    harness.runSeconds(49);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    // Exactly one command, and still Reboot: the item chosen or typed later must not have replaced
    // the armed action.
    QCOMPARE(harness.platform.commands, QStringList{RebootCommandLine});
}

// armed is the action expected to be counting down; empty means that Start must refuse the text.
// The second and third rows differ only in the case of one letter.
void TestArmedCountdown::typedTextArmsNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("armed");

    QTest::newRow("no such action") << "Xyz"
                                    << "";
    QTest::newRow("a name in another case") << "reboot"
                                            << "";
    QTest::newRow("the exact name of another item") << "Reboot"
                                                    << "Reboot";
}

void TestArmedCountdown::typedTextArmsNothing() {
    QFETCH(QString, typed);
    QFETCH(QString, armed);

    DialogHarness harness;
    // The event lies ten minutes ahead, so the time is acceptable and only the typed text can be
    // the reason for a refusal.
    StartWithEventAhead(harness, 600);
    TypeIntoActionBox(harness, typed);
    Click(harness, "startButton");

    QCOMPARE(harness.session->countdown().running, !armed.isEmpty());
    if (armed.isEmpty()) {
        QCOMPARE(harness.lastInfoText(), "Attention, please select one of the shutdown actions.");
    } else {
        QCOMPARE(harness.session->countdown().selectedActionName, armed);
    }
}

// seconds is the time that really passes between clock and event, which differs from the
// difference of the two readings when the clocks change in between.
void TestArmedCountdown::acrossAChangeOfTheClocks_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<LocalTime>("clock");
    QTest::addColumn<QStringList>("event");
    QTest::addColumn<int>("seconds"); // 0: the time does not exist that day

    const QByteArray berlin("Europe/Berlin");
    const QByteArray newYork("America/New_York");
    // The clocks jump from 02:00 to 03:00: 34 seconds up to the jump and 10 after it make 44,
    // though the readings lie more than an hour apart.
    QTest::newRow("Berlin, spring: over the skipped hour")
        << berlin << LocalTime{2024, 3, 31, 1, 59, 26}
        << QStringList{"2024", "03", "31", "03", "00", "10"} << 44;
    QTest::newRow("Berlin, spring: a skipped time")
        << berlin << LocalTime{2024, 3, 31, 1, 59, 26}
        << QStringList{"2024", "03", "31", "02", "30", "00"} << 0;
    // 02:00:10 comes twice that night. The first one is meant, 10 + 10 = 20 seconds away; the
    // second would be 3620.
    QTest::newRow("Berlin, autumn: the repeated hour's first time")
        << berlin << LocalTime{2024, 10, 27, 1, 59, 50}
        << QStringList{"2024", "10", "27", "02", "00", "10"} << 20;
    // The clock stands in the first pass of the repeated hour: 10 seconds to its end, 3600 for the
    // second pass and 10 more make 3620. Taking the clock for the second pass would give 20.
    QTest::newRow("Berlin, autumn: over the repeated hour")
        << berlin << LocalTime{2024, 10, 27, 2, 59, 50}
        << QStringList{"2024", "10", "27", "03", "00", "10"} << 3620;
    // 30 seconds up to the jump at 02:00 and 30 from 03:00 on make 60.
    QTest::newRow("New York, spring: over the skipped hour")
        << newYork << LocalTime{2024, 3, 10, 1, 59, 30}
        << QStringList{"2024", "03", "10", "03", "00", "30"} << 60;
    QTest::newRow("New York, spring: a skipped time")
        << newYork << LocalTime{2024, 3, 10, 1, 59, 30}
        << QStringList{"2024", "03", "10", "02", "15", "00"} << 0;
    // One minute to 01:00, then the hour from 01:00 to 02:00 twice: 60 + 2 * 3600 = 7260.
    QTest::newRow("New York, autumn: over the repeated hour")
        << newYork << LocalTime{2024, 11, 3, 0, 59, 0}
        << QStringList{"2024", "11", "03", "02", "00", "00"} << 7260;
}

// What Start announces is when the action runs, and a time that the clocks skip is refused.
void TestArmedCountdown::acrossAChangeOfTheClocks() {
    QFETCH(QByteArray, zone);
    QFETCH(LocalTime, clock);
    QFETCH(QStringList, event);
    QFETCH(int, seconds);

    DialogHarness harness;
    harness.platform.zone = QTimeZone(zone);
    // A zone that the system's time zone data lacks gives an invalid QTimeZone; the test stops
    // here then, and not later over a puzzling count.
    QVERIFY(harness.platform.zone.isValid());
    // Zone and clock are set before the window starts, so it never sees another time.
    harness.platform.now = clock;
    harness.start();
    SetFields(harness, event);
    Click(harness, "startButton");

    // A skipped time has no moment at which the action could run, so the test ends with the
    // refusal.
    if (seconds == 0) {
        QCOMPARE(harness.lastInfoText(),
                 "Error. This time does not exist that day because the clocks go forward. Please "
                 "revise your input.");
        QVERIFY(!harness.session->countdown().running);
        return;
    }
    // No action was selected, so the text expects Shutdown, the one a fresh window offers.
    QVERIFY2(harness.lastInfoText().startsWith(
                 QStringLiteral("Selected user action: Shutdown in %1 seconds").arg(seconds)),
             qPrintable(harness.lastInfoText()));
    QCOMPARE(RemainingValue(harness), NumberText(seconds, 5));
    // For the 44-second row this stops at second 43, with nothing run yet.
    harness.runSeconds(seconds - 1);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
    // The action ran when the local clock first showed the event's time.
    QCOMPARE(FieldList(FieldTextsOf(harness.platform.now)), event);
}

VANTOREL_TEST_CLASS(TestArmedCountdown)

#include "tst_ArmedCountdown.moc"
