// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/FieldInput.h"
#include "support/SessionHarness.h"
#include "support/SessionInput.h"
#include "support/TestMain.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

// Checks when the text typed into a time field is judged: at focus-out, at a deadline counted from
// the last key, when the fields are read or when another field takes over. An entry runs from
// begin through edit to finish or reachDeadline; text that fails raises rejected and gives way to
// the value accepted before it. The tests pass tick numbers to a FieldInput by hand, so no real
// time goes by, except one that drives a whole Session by the harness's ticks.
class TestFieldInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entryIsJudgedOnce_data();
    void entryIsJudgedOnce();
    void deadlineCountsFromTheLastKey();
    void deadlineLeavesDigitsThatMayStillGrow_data();
    void deadlineLeavesDigitsThatMayStillGrow();
    void sessionTicksNeverCutAValueTyped();
    void editWithoutTheFocusFallsBackToTheLastAcceptedValue();
    void typedTimeIsJudgedLikeKeys();
};

namespace {

// The clock shown by the fixture is also what rejected entries fall back to: hour 09, day 27 and
// year 2023 in the expectations below.
constexpr LocalTime Clock{2023, 9, 27, 9, 10, 3};

// The texts are declared before the input because members are built in that order and the input
// takes them in its constructor. Rejection lines are gathered as they are emitted, so a test can
// count them as well as read them.
struct InputFixture {
    TextTables texts;
    FieldInput input{texts};
    QStringList rejections;

    InputFixture() {
        // The language must be fixed because entryIsJudgedOnce looks for the English word Hour in
        // the rejection.
        texts.selectAll(Language::English);
        input.showClock(Clock);
        QObject::connect(&input, &FieldInput::rejected,
                         [this](const QString &line) { rejections.append(line); });
    }
};

} // namespace

// A rejected entry of the hour, ended in each way an entry ends, and then once more by focus-out.
void TestFieldInput::entryIsJudgedOnce_data() {
    QTest::addColumn<QString>("ending");
    QTest::newRow("the focus leaves") << "focus";
    QTest::newRow("its deadline") << "deadline";
    QTest::newRow("the fields are read") << "read";
    QTest::newRow("another field takes the focus") << "other";
}

// Each ending judges the 25 for the first time; the focus-out and the deadline that follow must
// find nothing left to judge, or the user would read the same rejection twice.
void TestFieldInput::entryIsJudgedOnce() {
    QFETCH(QString, ending);

    InputFixture fixture;
    fixture.input.begin(Field::Hour, 10);
    QCOMPARE(fixture.input.texts()[Field::Hour], QString());
    fixture.input.edit(Field::Hour, QStringLiteral("25"), 11);
    if (ending == u"focus") {
        fixture.input.finish(Field::Hour);
    } else if (ending == u"deadline") {
        // reachDeadline returns the field it judged, or nullopt when it judged none. The count
        // starts at the key's tick 11, not at begin's tick 10.
        QCOMPARE(fixture.input.reachDeadline(11 + FocusDeadlineTicks), Field::Hour);
    } else if (ending == u"read") {
        fixture.input.finishOpenEntry();
    } else {
        fixture.input.begin(Field::Minute, 12);
    }
    fixture.input.finish(Field::Hour);
    QCOMPARE(fixture.input.reachDeadline(11 + FocusDeadlineTicks), std::nullopt);

    QCOMPARE(fixture.rejections.size(), 1);
    QVERIFY(fixture.rejections.first().contains(u"Hour"));
    QCOMPARE(fixture.input.texts()[Field::Hour], "09");
}

void TestFieldInput::deadlineCountsFromTheLastKey() {
    InputFixture fixture;
    fixture.input.begin(Field::Minute, 0);
    fixture.input.edit(Field::Minute, QStringLiteral("4"), 1);
    fixture.input.edit(Field::Minute, QStringLiteral("45"), 15);

    // This would be the first key's deadline, but the second key at tick 15 moved it 14 ticks on.
    QCOMPARE(fixture.input.reachDeadline(1 + FocusDeadlineTicks), std::nullopt);
    QCOMPARE(fixture.input.texts()[Field::Minute], "45");
    QCOMPARE(fixture.input.reachDeadline(15 + FocusDeadlineTicks), Field::Minute);
    QVERIFY(fixture.rejections.isEmpty());
}

// What decides a row is whether one more digit could still give a valid value: hour 2 can become
// 20 to 23 and waits, while hour 3 could only become 30 or more, so the deadline completes it to
// 03.
void TestFieldInput::deadlineLeavesDigitsThatMayStillGrow_data() {
    QTest::addColumn<bool>("duration");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    // Empty when the deadline leaves the entry as typed.
    QTest::addColumn<QString>("judgedAs");

    QTest::newRow("hour 2, may become 23") << false << Field::Hour << "2"
                                           << "";
    QTest::newRow("hour 0, may become 05") << false << Field::Hour << "0"
                                           << "";
    QTest::newRow("hour 3, no hour 30") << false << Field::Hour << "3"
                                        << "03";
    QTest::newRow("hour 02, all digits") << false << Field::Hour << "02"
                                         << "02";
    QTest::newRow("minute 5, may become 59") << false << Field::Minute << "5"
                                             << "";
    QTest::newRow("minute 6, no minute 60") << false << Field::Minute << "6"
                                            << "06";
    QTest::newRow("year 202") << false << Field::Year << "202"
                              << "";
    QTest::newRow("year 500, too small for ever") << false << Field::Year << "500"
                                                  << "2023";
    QTest::newRow("day 3, may become 31") << false << Field::Day << "3"
                                          << "";
    QTest::newRow("day 4, no day 40") << false << Field::Day << "4"
                                      << "04";
    QTest::newRow("a letter") << false << Field::Hour << "2a"
                              << "09";
    // As a duration the day goes up to 999, so two digits may still take a third.
    QTest::newRow("duration days 12, may become 120") << true << Field::Day << "12"
                                                      << "";
    QTest::newRow("duration days 120") << true << Field::Day << "120"
                                       << "120";
    QTest::newRow("duration hour 2") << true << Field::Hour << "2"
                                     << "";
    QTest::newRow("duration hour 24") << true << Field::Hour << "24"
                                      << "00";
}

// Typing slowly never cuts a value in two: digits that the next key may complete wait for the
// focus to leave, however long the pause.
void TestFieldInput::deadlineLeavesDigitsThatMayStillGrow() {
    QFETCH(bool, duration);
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(QString, judgedAs);

    InputFixture fixture;
    if (duration) {
        // Zeros replace the clock's values as the last accepted ones, which is why hour 24 falls
        // back to 00 here and not to 09. It has to come before begin opens the entry.
        fixture.input.showDuration(0);
    }
    fixture.input.begin(field, 0);
    fixture.input.edit(field, typed, 1);

    const std::optional<Field> judged = fixture.input.reachDeadline(1 + FocusDeadlineTicks);
    if (judgedAs.isEmpty()) {
        QCOMPARE(judged, std::nullopt);
        QCOMPARE(fixture.input.texts()[field], typed);
        // Asking again at each later tick shows that a deadline passed over is not merely put off.
        for (int tick = 2 + FocusDeadlineTicks; tick < 10 * FocusDeadlineTicks; ++tick) {
            QCOMPARE(fixture.input.reachDeadline(tick), std::nullopt);
        }
        QCOMPARE(fixture.input.texts()[field], typed);
        // The next key sets a deadline again.
        fixture.input.edit(field, typed + u'0', 1000);
        fixture.input.finish(field);
    } else {
        QCOMPARE(judged, field);
        QCOMPARE(fixture.input.texts()[field], judgedAs);
    }
}

// On the session's own ticks: a 2 in the hour waits through any pause for its 3, and 23 is
// judged twenty seconds after its last key, when the focus may go on.
void TestFieldInput::sessionTicksNeverCutAValueTyped() {
    SessionHarness harness;
    QSignalSpy deadline(harness.session.get(), &Session::focusDeadlineReached);
    const qsizetype lines = harness.infoLines.size();
    harness.session->beginFieldEntry(Field::Hour);
    harness.session->editField(Field::Hour, QStringLiteral("2"));
    harness.ticks(22);
    harness.ticks(4 * FocusDeadlineTicks);
    QVERIFY(deadline.isEmpty());
    QCOMPARE(harness.session->fields()[Field::Hour], "2");

    harness.session->editField(Field::Hour, QStringLiteral("23"));
    // One tick short of the deadline nothing may happen; the single tick after it must bring the
    // signal exactly once.
    harness.ticks(FocusDeadlineTicks - 1);
    QVERIFY(deadline.isEmpty());
    harness.ticks(1);
    QCOMPARE(deadline.size(), 1);
    QCOMPARE(harness.session->fields()[Field::Hour], "23");
    QCOMPARE(harness.infoLines.size(), lines);
}

// The context menu's Delete empties a field without its focus: the entry falls back to the value
// last accepted, not to what the field showed.
void TestFieldInput::editWithoutTheFocusFallsBackToTheLastAcceptedValue() {
    InputFixture fixture;
    // The step shows 28 while the last accepted value stays at the clock's 27, so the fallback
    // tells the two apart.
    fixture.input.step(Field::Day, 1);
    QCOMPARE(fixture.input.texts()[Field::Day], "28");
    // No begin comes first: the edit alone has to open the entry that finish then judges.
    fixture.input.edit(Field::Day, QStringLiteral("x"), 3);
    fixture.input.finish(Field::Day);

    QCOMPARE(fixture.rejections.size(), 1);
    QCOMPARE(fixture.input.texts()[Field::Day], "27");
}

// A whole date handed over in one call must be accepted as typed keys are. 29 February exists in
// 2024 but not in the clock's 2023, so the day is only valid together with the new year.
void TestFieldInput::typedTimeIsJudgedLikeKeys() {
    InputFixture fixture;
    QSignalSpy changed(&fixture.input, &FieldInput::changed);
    fixture.input.type(LocalTime{2024, 2, 29, 23, 5, 0}, 7);

    QVERIFY(!changed.isEmpty());
    QCOMPARE(ReadFieldValues(fixture.input.texts()), (LocalTime{2024, 2, 29, 23, 5, 0}));
    // No entry may stay open after the call, or its deadline would come here and judge a field
    // again.
    QCOMPARE(fixture.input.reachDeadline(7 + FocusDeadlineTicks), std::nullopt);
    QVERIFY(fixture.rejections.isEmpty());
}

VANTOREL_TEST_CLASS(TestFieldInput)

#include "tst_FieldInput.moc"
