// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ActionCheck.h"
#include "app/CommandLine.h"
#include "datetime/WeeklySchedule.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QObject>
#include <tuple>
#include <utility>

// Runs tables of command lines through ParseCommandLine, and tables of action names through
// UnknownActionRefusal, and compares what comes back. A method ending in _data fills the rows, and
// the method of the same name without it runs once for each row. The parser tests pass their
// options through Arguments; a row that must parse is checked on its whole set of options, a help
// row on the outcome alone, and a refusal on its exact text. The action test builds a temporary
// folder for each row and also checks that the call left its content as it was. No row depends on
// another.
class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a test with its table by name alone: rename one of the two without the other
    // and the test runs with no rows, so that its first QFETCH fails.
    void readsOptionsIntoTheirValues_data();
    void readsOptionsIntoTheirValues();
    void helpAndVersionWinOverTheRest_data();
    void helpAndVersionWinOverTheRest();
    void refusesBadOptionsAndValues_data();
    void refusesBadOptionsAndValues();
    void refusesAnActionTheFolderLacks_data();
    void refusesAnActionTheFolderLacks();
};

using namespace Qt::Literals::StringLiterals;

// Qt's metatype system identifies a column's type when addColumn, the row's << and QFETCH pass
// values of it. The macro specialises a Qt template, so it has to stand outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(CommandLineOptions)
Q_DECLARE_METATYPE(ParsedCommandLine::Outcome)

namespace {

// Puts a program name first, where argv has it, so that the rows list options only: {"--in", "90"}
// is parsed as {"vantorel", "--in", "90"}.
QStringList Arguments(const QStringList &options) {
    return QStringList{u"vantorel"_s} + options;
}

// Like the two helpers after it, starts from default options and sets one field, so the comparison
// also notices a parser that sets some other field on the way.
CommandLineOptions WithEventTime(const LocalTime &time) {
    CommandLineOptions options;
    options.request.eventTime = time;
    return options;
}

// A time without a date has a field of its own. A parser that filled in today's date and set
// eventTime instead would fail these rows.
CommandLineOptions WithTimeOfDay(const TimeOfDay &time) {
    CommandLineOptions options;
    options.request.timeOfDay = time;
    return options;
}

// The delay is kept in seconds whatever unit the option used, so a row for 90 minutes expects
// 5400.
CommandLineOptions WithDelay(qint64 seconds) {
    CommandLineOptions options;
    options.request.delaySeconds = seconds;
    return options;
}

} // namespace

void TestCommandLine::readsOptionsIntoTheirValues_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<CommandLineOptions>("expected");

    // An empty command line is valid and gives the defaults, from which the expected values of the
    // other rows start.
    QTest::newRow("none") << QStringList() << CommandLineOptions();

    // The folder's name holds a blank to show that one argument is one value and is not split
    // again. Both spellings, with a separate value and with =, must give the same options.
    CommandLineOptions folder;
    folder.folderChoice = FolderChoice::Given;
    folder.folder = u"my timers"_s;
    QTest::newRow("--folder DIR") << QStringList{u"--folder"_s, u"my timers"_s} << folder;
    QTest::newRow("--folder=DIR") << QStringList{u"--folder=my timers"_s} << folder;

    CommandLineOptions userFolder;
    userFolder.folderChoice = FolderChoice::UserData;
    QTest::newRow("--user-folder") << QStringList{u"--user-folder"_s} << userFolder;

    QTest::newRow("--at") << QStringList{u"--at"_s, u"2025-03-05 22:30:07"_s}
                          << WithEventTime({2025, 3, 5, 22, 30, 7});
    // Blanks around the value are dropped, while a second blank between date and time is refused
    // further down.
    QTest::newRow("--at with blanks around") << QStringList{u"--at"_s, u" 2025-03-05 22:30:07 "_s}
                                             << WithEventTime({2025, 3, 5, 22, 30, 7});
    // The range includes both its ends. The refused rows 2014-12-31 23:59:59 and 3001-01-01
    // 00:00:00 lie one second outside it.
    QTest::newRow("--at at the lowest values")
        << QStringList{u"--at=2015-01-01 00:00:00"_s} << WithEventTime({2015, 1, 1, 0, 0, 0});
    QTest::newRow("--at at the highest values")
        << QStringList{u"--at=3000-12-31 23:59:59"_s} << WithEventTime({3000, 12, 31, 23, 59, 59});
    QTest::newRow("--at on 29 February of a leap year")
        << QStringList{u"--at=2028-02-29 10:00:00"_s} << WithEventTime({2028, 2, 29, 10, 0, 0});
    // A year that ends a century is a leap year only when 400 divides it: 2400 has a 29 February,
    // and 2100, among the refused days, has none.
    QTest::newRow("--at on 29 February of a fourth century")
        << QStringList{u"--at=2400-02-29 10:00:00"_s} << WithEventTime({2400, 2, 29, 10, 0, 0});
    QTest::newRow("--at on 30 April")
        << QStringList{u"--at=2027-04-30 10:00:00"_s} << WithEventTime({2027, 4, 30, 10, 0, 0});

    QTest::newRow("--at a time of day")
        << QStringList{u"--at"_s, u"23:30"_s} << WithTimeOfDay({23, 30, 0});
    // The hour may have one digit, but minutes and seconds need two: 7:05:09 is read, and 9:5 is
    // refused below.
    QTest::newRow("--at a time of day with seconds")
        << QStringList{u"--at=7:05:09"_s} << WithTimeOfDay({7, 5, 9});
    QTest::newRow("--at without seconds")
        << QStringList{u"--at=2027-01-02 23:30"_s} << WithEventTime({2027, 1, 2, 23, 30, 0});
    QTest::newRow("--at with T") << QStringList{u"--at=2027-01-02T23:30:15"_s}
                                 << WithEventTime({2027, 1, 2, 23, 30, 15});
    // A number without a unit counts minutes: 90 * 60 = 5400. The next three rows write the same
    // length in other forms.
    QTest::newRow("--in bare minutes") << QStringList{u"--in"_s, u"90"_s} << WithDelay(5400);
    QTest::newRow("--in plus minutes") << QStringList{u"--in=+90"_s} << WithDelay(5400);
    QTest::newRow("--in apart units") << QStringList{u"--in"_s, u"1h 30m"_s} << WithDelay(5400);
    // With a colon the value is hours and minutes, not minutes and seconds: 1 * 3600 + 30 * 60 =
    // 5400, where the other reading would give 90.
    QTest::newRow("--in hours:minutes") << QStringList{u"--in=1:30"_s} << WithDelay(5400);
    QTest::newRow("--in days") << QStringList{u"--in=2d"_s} << WithDelay(2 * 86400);
    QTest::newRow("--in minutes") << QStringList{u"--in"_s, u"45m"_s} << WithDelay(45 * 60);
    QTest::newRow("--in hours and minutes") << QStringList{u"--in=1h30m"_s} << WithDelay(5400);
    QTest::newRow("--in seconds") << QStringList{u"--in=90s"_s} << WithDelay(90);
    QTest::newRow("--in hours") << QStringList{u"--in=2h"_s} << WithDelay(7200);
    QTest::newRow("--in all three units") << QStringList{u"--in=1h1m1s"_s} << WithDelay(3661);
    // A unit may be zero as long as the sum is not. With every unit at zero the value is refused,
    // with a message of its own.
    QTest::newRow("--in with a zero unit") << QStringList{u"--in=0h1s"_s} << WithDelay(1);
    // A count with a unit letter may pass 59, so 90m is one and a half hours. In the colon form
    // the minutes may not: 1:75 is refused.
    QTest::newRow("--in counts past a unit's size")
        << QStringList{u"--in=90m"_s} << WithDelay(5400);
    // The limit itself is still taken, and one second more is refused below. Both rows are built
    // from the constant, so they follow it if it changes.
    QTest::newRow("--in at the longest")
        << QStringList{u"--in=%1s"_s.arg(MaxDelaySeconds)} << WithDelay(MaxDelaySeconds);

    CommandLineOptions action;
    action.request.actionName = u"Back up my files"_s;
    QTest::newRow("--action") << QStringList{u"--action"_s, u"Back up my files"_s} << action;

    CommandLineOptions start;
    start.request.start = true;
    QTest::newRow("--start") << QStringList{u"--start"_s} << start;

    // Expected by the row "all at once, any order" further down, where 2m gives the 120 seconds.
    CommandLineOptions everything;
    everything.folderChoice = FolderChoice::UserData;
    everything.request.delaySeconds = 120;
    everything.request.actionName = u"Reboot"_s;
    everything.request.start = true;
    // Only the first element names its type; the list's type is deduced from it and the other two
    // are converted. A control command may come with a folder, though not with options that set a
    // time or an action.
    for (const auto &[option, command] : {std::pair{u"--status"_s, ControlCommand::Status},
                                          {u"--cancel"_s, ControlCommand::Cancel},
                                          {u"--postpone"_s, ControlCommand::Postpone}}) {
        CommandLineOptions control;
        control.control = command;
        control.folderChoice = FolderChoice::Given;
        control.folder = u"w"_s;
        QTest::addRow("%s with its folder", qPrintable(option))
            << QStringList{option, u"--folder=w"_s} << control;
    }

    // --json is given before the --status it belongs to, so the parser can judge the pair only
    // after it has read both.
    CommandLineOptions json;
    json.control = ControlCommand::Status;
    json.json = true;
    QTest::newRow("--status --json") << QStringList{u"--json"_s, u"--status"_s} << json;

    // Options of Qt itself are accepted and leave no trace in the result. For one that takes a
    // value, the value must be skipped too, or "xcb" would be refused as an unexpected argument.
    QTest::newRow("Qt's -platform")
        << QStringList{u"-platform"_s, u"xcb"_s} << CommandLineOptions();
    QTest::newRow("Qt's -style=") << QStringList{u"-style=Fusion"_s} << CommandLineOptions();
    QTest::newRow("Qt's --style") << QStringList{u"--style"_s, u"Fusion"_s} << CommandLineOptions();
    QTest::newRow("Qt's flags") << QStringList{u"-reverse"_s, u"-widgetcount"_s}
                                << CommandLineOptions();
    // The program's own option stands between two of Qt's, so skipping a Qt option's value must
    // take exactly one argument: one too many would swallow --in, one too few would leave ":0"
    // behind.
    QTest::newRow("Qt's options among the program's")
        << QStringList{u"-display"_s, u":0"_s, u"--in"_s, u"45m"_s, u"-platformtheme"_s, u"qt6ct"_s}
        << WithDelay(45 * 60);

    CommandLineOptions wake = WithDelay(45 * 60);
    wake.request.start = true;
    wake.request.wake = true;
    QTest::newRow("--wake") << QStringList{u"--in=45m"_s, u"--wake"_s, u"--start"_s} << wake;

    QTest::newRow("all at once, any order")
        << QStringList{u"--start"_s, u"--action"_s, u"Reboot"_s,
                       u"--in"_s,    u"2m"_s,       u"--user-folder"_s}
        << everything;

    // The days are a bit mask with one bit a day: Monday to Friday set the five lowest, 1 + 2 + 4
    // + 8 + 16 = 0x1f. The same value serves the German row, so both languages must end in the
    // same mask.
    CommandLineOptions every;
    every.request.actionName = u"Mark"_s;
    every.request.start = true;
    every.request.schedule = WeeklySchedule{0x1f, {18, 0, 0}};
    QTest::newRow("--every weekdays")
        << QStringList{u"--every"_s, u"Mon-Fri 18:00"_s, u"--action"_s, u"Mark"_s, u"--start"_s}
        << every;
    QTest::newRow("--every in German, in capitals")
        << QStringList{u"--every=MO-FR 18:00:00"_s, u"--action=Mark"_s, u"--start"_s} << every;
    CommandLineOptions everyWaking = every;
    everyWaking.request.wake = true;
    QTest::newRow("--every with --wake")
        << QStringList{u"--every"_s, u"Mon-Fri 18:00"_s, u"--action"_s,
                       u"Mark"_s,    u"--wake"_s,        u"--start"_s}
        << everyWaking;
    CommandLineOptions skip;
    skip.control = ControlCommand::Skip;
    QTest::newRow("--skip") << QStringList{u"--skip"_s} << skip;
    // The row keeps a copy of this value, so setting it to off further down for the next row does
    // not alter this one.
    CommandLineOptions autostart;
    autostart.folderChoice = FolderChoice::Given;
    autostart.folder = u"timers"_s;
    autostart.autostart = true;
    QTest::newRow("--autostart on")
        << QStringList{u"--autostart=on"_s, u"--folder=timers"_s} << autostart;
    autostart.autostart = false;
    QTest::newRow("--autostart OFF")
        << QStringList{u"--folder=timers"_s, u"--autostart"_s, u"OFF"_s} << autostart;
}

// The error is compared first: a check that fails ends the test, so a row refused by mistake shows
// the refusal's text and not just a wrong outcome. The options are compared with QVERIFY, which
// prints no values, so a mismatch there has to be looked up by the row's name.
void TestCommandLine::readsOptionsIntoTheirValues() {
    QFETCH(QStringList, options);
    QFETCH(CommandLineOptions, expected);

    const ParsedCommandLine parsed = ParseCommandLine(Arguments(options));

    QCOMPARE(parsed.error, QString());
    QCOMPARE(parsed.outcome, ParsedCommandLine::Outcome::Run);
    QVERIFY(parsed.options == expected);
}

// The longer rows combine help with things that are refused elsewhere, such as a bad duration or
// two folder choices. An unknown option is the exception: it is refused even beside --help, as the
// next table shows.
void TestCommandLine::helpAndVersionWinOverTheRest_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<ParsedCommandLine::Outcome>("outcome");

    const auto help = ParsedCommandLine::Outcome::ShowHelp;
    const auto version = ParsedCommandLine::Outcome::ShowVersion;
    QTest::newRow("--help") << QStringList{u"--help"_s} << help;
    QTest::newRow("-h") << QStringList{u"-h"_s} << help;
    QTest::newRow("--version") << QStringList{u"--version"_s} << version;
    QTest::newRow("-v") << QStringList{u"-v"_s} << version;
    QTest::newRow("--help before a bad value")
        << QStringList{u"--help"_s, u"--in"_s, u"soon"_s} << help;
    QTest::newRow("--help with both folders")
        << QStringList{u"--folder=x"_s, u"--user-folder"_s, u"--help"_s} << help;
    // --version comes first on the line and help still wins, so the order given does not decide.
    QTest::newRow("--help and --version") << QStringList{u"--version"_s, u"--help"_s} << help;
}

// Only the outcome is compared, as the rest of the line may hold values that cannot be read.
void TestCommandLine::helpAndVersionWinOverTheRest() {
    QFETCH(QStringList, options);
    QFETCH(ParsedCommandLine::Outcome, outcome);

    QCOMPARE(ParseCommandLine(Arguments(options)).outcome, outcome);
}

// Each row holds the complete message, so a change to a text in the parser needs the same change
// here.
void TestCommandLine::refusesBadOptionsAndValues_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << u"Unknown option 'bogus'."_s;
    QTest::newRow("unknown short option") << QStringList{u"-x"_s} << u"Unknown option 'x'."_s;
    QTest::newRow("unknown option beside --help")
        << QStringList{u"--help"_s, u"--bogus"_s} << u"Unknown option 'bogus'."_s;
    // After -- everything is a plain argument, so -style is not skipped as Qt's option here but
    // refused by name.
    QTest::newRow("a Qt option's name after --")
        << QStringList{u"--"_s, u"-style"_s} << u"Unexpected argument '-style'."_s;
    QTest::newRow("a file name") << QStringList{u"notes.txt"_s}
                                 << u"Unexpected argument 'notes.txt'."_s;
    QTest::newRow("--at without its value")
        << QStringList{u"--at"_s} << u"Missing value after '--at'."_s;

    // The value is put in for %1 by each row, quoted just as it was typed.
    const QString atForm =
        u"--at takes a time as HH:MM or HH:MM:SS (the next time the clock shows it), or a date "
        u"and time as \"YYYY-MM-DD HH:MM[:SS]\" or YYYY-MM-DDTHH:MM[:SS] with the year 2015 to "
        u"3000, not \"%1\"."_s;
    // The values fail in different ways: a field with too few digits, two blanks, a number out of
    // range, an hour without minutes, a zone letter at the end. The wide digits of one value are
    // digits to QChar but not ASCII, so a check with QChar::isDigit alone would let them pass.
    for (const QString &at :
         {u"2025-03-05"_s, u"2025-3-5 22:30:00"_s, u"2025-03-05  22:30:00"_s,
          u"25-03-05 22:30:00"_s, u"2014-12-31 23:59:59"_s, u"3001-01-01 00:00:00"_s,
          u"2025-00-05 22:30:00"_s, u"2025-13-05 22:30:00"_s, u"2025-03-00 22:30:00"_s,
          u"2025-03-32 22:30:00"_s, u"2025-03-05 24:00:00"_s, u"2025-03-05 22:60:00"_s,
          u"2025-03-05 22:30:60"_s, u"２０２５-03-05 22:30:00"_s, u"24:00"_s, u"9:5"_s,
          u"23:30:5"_s, u"23"_s, u"2025-03-05T22:30:00Z"_s}) {
        QTest::addRow("--at %s", qPrintable(at)) << QStringList{u"--at"_s, at} << atForm.arg(at);
    }

    // Unlike the fields, which run such a day on into the next month.
    const QString noDay = u"--at: %1 is not a day: %2 has %3 days."_s;
    // The days are well formed and their numbers are in range, so only the length of the month
    // rules them out. They get a message with that length in place of the general one about the
    // form.
    for (const auto &[at, month, days] : {std::tuple{u"2027-02-29"_s, u"February 2027"_s, 28},
                                          {u"2027-02-30"_s, u"February 2027"_s, 28},
                                          {u"2028-02-30"_s, u"February 2028"_s, 29},
                                          {u"2100-02-29"_s, u"February 2100"_s, 28},
                                          {u"2027-04-31"_s, u"April 2027"_s, 30},
                                          {u"2027-06-31"_s, u"June 2027"_s, 30},
                                          {u"2027-09-31"_s, u"September 2027"_s, 30},
                                          {u"2027-11-31"_s, u"November 2027"_s, 30}}) {
        // The time is added for the parser, but the message quotes the date alone. The first arg
        // call fills %1 and %2 together and the second fills %3: "2100-02-29 is not a day:
        // February 2100 has 28 days."
        QTest::addRow("--at %s", qPrintable(at))
            << QStringList{u"--at"_s, at + u" 10:00:00"_s} << noDay.arg(at, month).arg(days);
    }

    const QString inForm =
        u"--in takes a duration such as 90 or +90 (minutes), 90m, 90min, 1h30, 1h30m, \"1h 30m\", "
        u"1:30 (hours:minutes), 2d or 45s, not \"%1\"."_s;
    // Units must go from large to small, each at most once, in small letters, with whole counts
    // and no minus sign. So 30m1h, 1h1h, 5M, 1.5h and -5m are all refused, and 1s5 has no smaller
    // unit for its last number.
    for (const QString &in : {u"m"_s, u"30m1h"_s, u"1h1h"_s, u"1.5h"_s, u"-5m"_s, u"5M"_s, u"3w"_s,
                              u"1:75"_s, u"soon"_s, u"1s5"_s}) {
        QTest::addRow("--in %s", qPrintable(in)) << QStringList{u"--in"_s, in} << inForm.arg(in);
    }
    // The message names the two in a fixed order, not in the order given: here --cancel came
    // first. The last row of this table shows the same for --skip and --cancel.
    QTest::newRow("two control commands") << QStringList{u"--cancel"_s, u"--status"_s}
                                          << u"--status and --cancel cannot be given together."_s;
    // The common end of the message; each row puts the name of its control command before it.
    const QString onlyAsks =
        u" takes no --at, --in, --every, --action or --start: it only asks the running Vantorel."_s;
    QTest::newRow("--status with --start")
        << QStringList{u"--status"_s, u"--start"_s} << u"--status"_s + onlyAsks;
    QTest::newRow("--cancel with --action")
        << QStringList{u"--action=One"_s, u"--cancel"_s} << u"--cancel"_s + onlyAsks;
    QTest::newRow("--postpone with --in")
        << QStringList{u"--postpone"_s, u"--in=5m"_s} << u"--postpone"_s + onlyAsks;

    QTest::newRow("--json alone") << QStringList{u"--json"_s}
                                  << u"--json goes with --status only."_s;
    QTest::newRow("--json with --cancel")
        << QStringList{u"--cancel"_s, u"--json"_s} << u"--json goes with --status only."_s;
    // Zero is a readable duration, so it gets its own message and not the one about the form.
    QTest::newRow("--in zero") << QStringList{u"--in=0m"_s}
                               << u"--in needs a duration longer than zero."_s;
    QTest::newRow("--in zero in every unit")
        << QStringList{u"--in=0h0m0s"_s} << u"--in needs a duration longer than zero."_s;
    QTest::newRow("--in past the longest")
        << QStringList{u"--in=%1s"_s.arg(MaxDelaySeconds + 1)}
        << u"--in \"%1s\" reaches past the year 3000."_s.arg(MaxDelaySeconds + 1);
    // Twenty nines are more than a signed 64-bit number holds, about 9.2 * 10^18. Such a count
    // must be reported as too long, neither wrapped round to some small delay nor called
    // unreadable.
    QTest::newRow("--in beyond 64 bits")
        << QStringList{u"--in=99999999999999999999h"_s}
        << u"--in \"99999999999999999999h\" reaches past the year 3000."_s;

    QTest::newRow("--at and --in") << QStringList{u"--at=2025-03-05 22:30:00"_s, u"--in=5m"_s}
                                   << u"--at and --in both set the event time; give one of them."_s;
    QTest::newRow("--folder and --user-folder")
        << QStringList{u"--user-folder"_s, u"--folder=x"_s}
        << u"--folder and --user-folder both choose the folder; give one of them."_s;
    // A repeated option is refused, so that neither value silently wins over the other.
    QTest::newRow("--folder twice")
        << QStringList{u"--folder=a"_s, u"--folder=b"_s} << u"--folder is given more than once."_s;
    QTest::newRow("--in twice") << QStringList{u"--in=1m"_s, u"--in=2m"_s}
                                << u"--in is given more than once."_s;
    QTest::newRow("--action twice")
        << QStringList{u"--action=a"_s, u"--action=b"_s} << u"--action is given more than once."_s;
    QTest::newRow("--folder empty") << QStringList{u"--folder="_s} << u"--folder needs a value."_s;
    // A value of blanks alone counts as empty, just like nothing after the = sign.
    QTest::newRow("--action blank")
        << QStringList{u"--action"_s, u"  "_s} << u"--action needs a value."_s;
    QTest::newRow("--wake with --after")
        << QStringList{u"--after=1"_s, u"--start"_s, u"--wake"_s}
        << u"--wake wakes the computer for a time; a program's end has none: give --at or --in "
           u"instead of --after."_s;
    // --wake belongs to a request, so a control command refuses it with the same text as --at or
    // --start.
    QTest::newRow("--wake with --status")
        << QStringList{u"--status"_s, u"--wake"_s}
        << u"--status takes no --at, --in, --every, --action or --start: it only asks the running "
           u"Vantorel."_s;
    // A schedule needs --start. The rows with an unreadable value below give it, so that the value
    // is all that is wrong with them.
    QTest::newRow("--every without --start")
        << QStringList{u"--every=daily 23:30"_s}
        << u"--every arms a schedule only to run an action: give --start too."_s;
    QTest::newRow("--every and --at")
        << QStringList{u"--every=daily 23:30"_s, u"--at=23:30"_s, u"--start"_s}
        << u"--every and --at, --in or --after all set the moment; give one of them."_s;
    // A time alone is enough for --at but not for --every, which has no default for the days. One
    // wrong day in a list, as in Mon,Fun, refuses the whole value.
    QTest::newRow("--every without days")
        << QStringList{u"--every=23:30"_s, u"--start"_s}
        << u"--every takes days and a time as \"DAYS HH:MM[:SS]\": DAYS is daily, a range such as Mon-Fri, or days such as Sat,Sun or Mon,Wed,Fri, in English or German (Mo-Fr, täglich), not \"23:30\"."_s;
    QTest::newRow("--every with no such day")
        << QStringList{u"--every=Mon,Fun 23:30"_s, u"--start"_s}
        << u"--every takes days and a time as \"DAYS HH:MM[:SS]\": DAYS is daily, a range such as Mon-Fri, or days such as Sat,Sun or Mon,Wed,Fri, in English or German (Mo-Fr, täglich), not \"Mon,Fun 23:30\"."_s;
    QTest::newRow("--every with no such time")
        << QStringList{u"--every=daily 25:00"_s, u"--start"_s}
        << u"--every takes days and a time as \"DAYS HH:MM[:SS]\": DAYS is daily, a range such as Mon-Fri, or days such as Sat,Sun or Mon,Wed,Fri, in English or German (Mo-Fr, täglich), not \"daily 25:00\"."_s;
    QTest::newRow("--skip with --every")
        << QStringList{u"--skip"_s, u"--every=daily 23:30"_s, u"--start"_s}
        << u"--skip takes no --at, --in, --every, --action or --start: it only asks the running Vantorel."_s;
    QTest::newRow("--autostart maybe")
        << QStringList{u"--autostart=maybe"_s} << u"--autostart takes on or off, not \"maybe\"."_s;
    // The rest of this line would be valid without --autostart, so it is the combination that is
    // refused.
    QTest::newRow("--autostart with --every")
        << QStringList{u"--autostart=on"_s, u"--every=daily 23:30"_s, u"--start"_s}
        << u"--autostart takes no other option but --folder or --user-folder."_s;
    QTest::newRow("--skip and --cancel") << QStringList{u"--skip"_s, u"--cancel"_s}
                                         << u"--cancel and --skip cannot be given together."_s;
}

void TestCommandLine::refusesBadOptionsAndValues() {
    QFETCH(QStringList, options);
    QFETCH(QString, error);

    const ParsedCommandLine parsed = ParseCommandLine(Arguments(options));

    QCOMPARE(parsed.outcome, ParsedCommandLine::Outcome::Refuse);
    QCOMPARE(parsed.error, error);
}

void TestCommandLine::refusesAnActionTheFolderLacks_data() {
    QTest::addColumn<QString>("commandsFile"); // "missing", "folder", "dangling link" or its text
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("refusal"); // empty when the action is taken

    const QString own = u"./backup.sh # Back up my files\nwall water # Water the plants\n"_s;
    // %1 and %2 stay open here because the temporary folder's path is known only when the row
    // runs. The list starts with the built-in Shutdown, and the file's actions follow in the order
    // of their lines.
    const QString refused = u"--action: there is no action \"%1\" in %2. Its actions are:\n"
                            u"  Shutdown\n  Back up my files\n  Water the plants"_s;
    QTest::newRow("an action of the file") << own << u"Water the plants"_s << QString();
    QTest::newRow("the built-in action") << own << u"Shutdown"_s << QString();
    QTest::newRow("an unknown action") << own << u"NoSuchAction"_s << refused;
    // Whether the system offers them, the running program knows.
    QTest::newRow("the system's Suspend") << own << u"Suspend"_s << QString();
    QTest::newRow("the system's Lock") << own << u"Lock"_s << QString();
    // A name must match exactly, in letter case, blanks and length. This row and the two after it
    // each miss a real name in one of these ways.
    QTest::newRow("a name in other letter case") << own << u"back up my files"_s << refused;
    QTest::newRow("a name with a blank before it") << own << u" Water the plants"_s << refused;
    QTest::newRow("a part of a name") << own << u"Back up"_s << refused;
    // The names of the default file count only while the folder has no commands file of its own.
    QTest::newRow("a name of the default file only") << own << u"Reboot"_s << refused;
    // The file has its own line for Shutdown, yet the list must show that name once and not twice.
    QTest::newRow("a line that gives Shutdown another command")
        << u"echo off # Shutdown\necho on # Wake"_s << u"Sleep"_s
        << u"--action: there is no action \"%1\" in %2. Its actions are:\n  Shutdown\n  Wake"_s;
    // Lines that give no action are left out of the list, and the built-in one remains.
    QTest::newRow("a file with bad lines only")
        << u"no separator\n# no command\n"_s << u"Hibernate"_s
        << u"--action: there is no action \"%1\" in %2. Its actions are:\n  Shutdown"_s;

    // Without a commands file, a name is checked against those a new file would have: Reboot is
    // taken, Backup is refused with this text.
    const QString fresh = u"--action: there is no action \"%1\" in %2. It has no commands file "
                          u"yet; the actions of a new one are:\n  Shutdown\n  Hibernate\n"
                          u"  Logoff\n  Reboot"_s;
    QTest::newRow("missing: a name of the default file")
        << u"missing"_s << u"Reboot"_s << QString();
    QTest::newRow("missing: an unknown action") << u"missing"_s << u"Backup"_s << fresh;
    // The program tells what is wrong with the file once it runs.
    QTest::newRow("unreadable: a folder in its place")
        << u"folder"_s << u"NoSuchAction"_s << QString();
    // A dangling link is not a missing file: were it taken for one, the name would be checked
    // against the defaults and refused.
    QTest::newRow("unreadable: a link that leads nowhere")
        << u"dangling link"_s << u"NoSuchAction"_s << QString();
}

// The actions of the folder the start would use, read without making or changing anything.
void TestCommandLine::refusesAnActionTheFolderLacks() {
    QFETCH(QString, commandsFile);
    QFETCH(QString, action);
    QFETCH(QString, refusal);
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"_Commands/Commands.txt"_s);
    // For "missing" the _Commands folder is left out as well, so the check meets a folder with
    // nothing in it.
    if (commandsFile != u"missing") {
        QVERIFY(QDir(folder.path()).mkdir(u"_Commands"_s));
    }
    if (commandsFile == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (commandsFile == u"dangling link") {
        // QFile::exists follows links and says false for this one, so a check by that call alone
        // could not tell it from a missing file.
        QVERIFY(QFile::link(folder.filePath(u"nowhere"_s), path));
    } else if (commandsFile != u"missing") {
        // The file object ends with this block, which closes it and writes out its buffer. Without
        // that, the check below could read an empty file.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(commandsFile.toUtf8());
    }
    // Taken after the setup and before the call, so the comparison at the end shows only what the
    // call itself did, such as creating a commands file.
    const QStringList before = FolderContent(folder.path());

    // An empty refusal is passed on as it is, since QString::arg warns when there is no place left
    // to fill.
    QCOMPARE(UnknownActionRefusal(action, folder.path()),
             refusal.isEmpty() ? refusal : refusal.arg(action, folder.path()));
    QCOMPARE(FolderContent(folder.path()), before);
}

VANTOREL_TEST_CLASS(TestCommandLine)

#include "tst_CommandLine.moc"
