// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "app/HandedOptions.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>

// A later start's options on their way to the program that runs: what the later start parsed
// arrives as it was, and bytes of anything else are no options.
class TestHandedOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parsedOptionsArriveAsParsed_data();
    void parsedOptionsArriveAsParsed();
    void everyPartArrives();
    void otherBytesAreNoOptions_data();
    void otherBytesAreNoOptions();
};

using namespace Qt::Literals::StringLiterals;

// The rows are plain arguments, not options, so each goes through the real parser first and the
// round trip starts from what a later start would hold.
void TestHandedOptions::parsedOptionsArriveAsParsed_data() {
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("nothing") << QStringList();
    // The ö and the space within the date and time must survive the way through bytes.
    QTest::newRow("a date and time, an action, start") << QStringList{
        u"--at"_s, u"2031-12-24 18:30:05"_s, u"--action"_s, u"Löschen"_s, u"--start"_s};
    QTest::newRow("a time of day") << QStringList{u"--at"_s, u"23:30"_s, u"--start"_s};
    QTest::newRow("a duration") << QStringList{u"--in"_s, u"1h30m"_s};
    // The test's own process runs for sure.
    QTest::newRow("a program's end")
        << QStringList{u"--after"_s, QString::number(QCoreApplication::applicationPid()),
                       u"--action"_s, u"Reboot"_s, u"--start"_s};
    QTest::newRow("status") << QStringList{u"--status"_s};
    QTest::newRow("postpone") << QStringList{u"--postpone"_s};
}

void TestHandedOptions::parsedOptionsArriveAsParsed() {
    QFETCH(QStringList, arguments);
    // The program's name stands first, as in the argument list of a process.
    const ParsedCommandLine parsed = ParseCommandLine(QStringList{u"vantorel"_s} + arguments);
    // Checked before the round trip: arguments that the parser turned down would otherwise compare
    // options that say nothing about the row.
    QCOMPARE(parsed.outcome, ParsedCommandLine::Outcome::Run);

    const std::optional<CommandLineOptions> arrived =
        DecodeHandedOptions(EncodeHandedOptions(parsed.options));

    // QVERIFY leaves the function when it fails, so the optional is not dereferenced empty below.
    QVERIFY(arrived);
    QCOMPARE(arrived->request, parsed.options.request);
    QCOMPARE(arrived->control, parsed.options.control);
}

// Parts that no command line sets together, each set to what no default holds.
void TestHandedOptions::everyPartArrives() {
    CommandLineOptions options;
    // The values go to the members by position. The numbers within each date and time differ, so
    // two swapped on the way would show; 0x15 has bits 0, 2 and 4 set, so it differs from a mask
    // cut down to one bit.
    options.request = {LocalTime{2031, 2, 3, 4, 5, 6, -3600},
                       90,
                       u"Ümlaut # x"_s,
                       true,
                       TimeOfDay{23, 59, 58},
                       WatchedProgram{77, u"firefox"_s},
                       true,
                       WeeklySchedule{0x15, TimeOfDay{6, 5, 4}}};
    options.control = ControlCommand::Postpone;

    const std::optional<CommandLineOptions> arrived =
        DecodeHandedOptions(EncodeHandedOptions(options));

    QVERIFY(arrived);
    QCOMPARE(arrived->request, options.request);
    QCOMPARE(arrived->control, options.control);
}

void TestHandedOptions::otherBytesAreNoOptions_data() {
    QTest::addColumn<QByteArray>("bytes");

    CommandLineOptions options;
    options.request.actionName = u"Reboot"_s;
    options.control = ControlCommand::Cancel;
    // One valid encoding is the base of the rows below, so each of them is wrong in a single
    // respect.
    const QByteArray encoded = EncodeHandedOptions(options);
    QTest::newRow("none") << QByteArray();
    QTest::newRow("cut short") << encoded.chopped(1);
    // Decoding must use up all the bytes: a complete message with one byte too many is refused as
    // well.
    QTest::newRow("with more behind them") << encoded + "x";
    // The length is that of a whole message and only the last byte is replaced, so the refusal has
    // to come from the value, not from the size.
    QTest::newRow("a control command of no kind") << encoded.chopped(1) + "\x07";
}

void TestHandedOptions::otherBytesAreNoOptions() {
    QFETCH(QByteArray, bytes);
    // An empty optional is expected, not options filled in as far as the bytes went.
    QVERIFY(!DecodeHandedOptions(bytes));
}

VANTOREL_TEST_CLASS(TestHandedOptions)

#include "tst_HandedOptions.moc"
