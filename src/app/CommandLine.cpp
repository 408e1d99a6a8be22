// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "datetime/Calendar.h"
#include "datetime/FieldTexts.h"
#include "datetime/NumberText.h"
#include "datetime/SpokenTime.h"
#include "platform/ProcessWatcher.h"

#include <QCommandLineParser>
#include <QLocale>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using namespace Qt::Literals::StringLiterals;

// Turns the program's arguments into a ParsedCommandLine. ParseCommandLine drops Qt's own options,
// lets QCommandLineParser split the rest, then hands the parser to ReadFolder, ReadRequest,
// ReadControl and ReadAutostart in turn. Each reader fills its part of the CommandLineOptions or
// returns a Refusal, and the first refusal ends the reading with its sentence as the error. The
// order counts: ReadControl and ReadAutostart compare the request that ReadRequest has filled with
// an empty one. The option constants serve both to register the options and to look them up.
const QCommandLineOption HelpOption(QStringList{u"h"_s, u"help"_s});
const QCommandLineOption VersionOption(QStringList{u"v"_s, u"version"_s});
const QCommandLineOption FolderOption(u"folder"_s, QString(), u"DIR"_s);
const QCommandLineOption UserFolderOption(u"user-folder"_s);
const QCommandLineOption AtOption(u"at"_s, QString(), u"TIME"_s);
const QCommandLineOption InOption(u"in"_s, QString(), u"DURATION"_s);
const QCommandLineOption ActionOption(u"action"_s, QString(), u"NAME"_s);
const QCommandLineOption StartOption(u"start"_s);
const QCommandLineOption StatusOption(u"status"_s);
const QCommandLineOption CancelOption(u"cancel"_s);
const QCommandLineOption PostponeOption(u"postpone"_s);
const QCommandLineOption JsonOption(u"json"_s);
const QCommandLineOption AfterOption(u"after"_s, QString(), u"PROGRAM"_s);
const QCommandLineOption WakeOption(u"wake"_s);
const QCommandLineOption EveryOption(u"every"_s, QString(), u"SCHEDULE"_s);
const QCommandLineOption SkipOption(u"skip"_s);
const QCommandLineOption AutostartOption(u"autostart"_s, QString(), u"on|off"_s);

// The readers return it in a std::optional: an empty one means that the options were accepted, a
// filled one carries the sentence that ParseCommandLine passes on as the error.
struct Refusal {
    QString reason;
};

// A date and time within what the six fields accept.
std::optional<LocalTime> EventTimeOf(const QString &text) {
    const std::optional<LocalTime> time = DateTimeOf(text);
    if (!time) {
        return std::nullopt;
    }
    // Each field is held against its own rule only, so day 31 passes for a month of 30 days;
    // DayOutsideItsMonth catches that afterwards.
    for (const Field field : AllFields) {
        const FieldRule rule = RuleOf(field);
        const int value = PartOf(*time, field);
        if (value < rule.lowest || value > rule.highest) {
            return std::nullopt;
        }
    }
    return time;
}

// The fields take day 31 in every month and run it on into the next one; a date given here would
// then arm for another day than the one it names.
std::optional<Refusal> DayOutsideItsMonth(const LocalTime &time) {
    // Expects a month already within its range, which EventTimeOf has checked. For 2027-02-30 the
    // month has 28 days, 30 is more, and the refusal names February 2027 and its 28 days.
    const int days = DaysInMonth(time.year, time.month);
    if (time.day <= days) {
        return std::nullopt;
    }
    const QString date = u"%1-%2-%3"_s.arg(NumberText(time.year, 4), NumberText(time.month, 2),
                                           NumberText(time.day, 2));
    // The C locale gives English month names whatever the user's locale, to match the English
    // sentence around them.
    return Refusal{u"--at: %1 is not a day: %2 %3 has %4 days."_s.arg(
        date, QLocale::c().monthName(time.month), QString::number(time.year),
        QString::number(days))};
}

// The one value of an option that takes one; giving it twice is a mistake, not a choice.
std::optional<Refusal> SingleValue(const QCommandLineParser &parser,
                                   const QCommandLineOption &option, QString &value) {
    // All occurrences are fetched, since the parser's value() would give just the last one and
    // hide that the option was repeated.
    const QStringList values = parser.values(option);
    const QString name = u"--"_s + option.names().constLast();
    if (values.size() > 1) {
        return Refusal{name + u" is given more than once."_s};
    }
    // An option that was not given has an empty list here, so the caller's string becomes empty
    // and the call succeeds; callers use isSet() to tell the cases apart.
    value = values.value(0);
    // Refuses --at= as well as a value of blanks. Trimming serves this test alone: the value goes
    // to the caller as typed, and callers that want it without its outer blanks trim it
    // themselves.
    if (parser.isSet(option) && value.trimmed().isEmpty()) {
        return Refusal{name + u" needs a value."_s};
    }
    return std::nullopt;
}

// --after: a process id, or a program's name; what matches nothing now is refused at once.
std::optional<Refusal> ReadAfter(const QCommandLineParser &parser, StartRequest &request) {
    if (!parser.isSet(AfterOption)) {
        return std::nullopt;
    }
    // The check on --every stands in ReadEvery, which runs later and refuses it beside --after.
    if (parser.isSet(AtOption) || parser.isSet(InOption)) {
        return Refusal{u"--after and --at or --in both set the moment; give one of them."_s};
    }
    QString after;
    if (std::optional<Refusal> refusal = SingleValue(parser, AfterOption, after)) {
        return refusal;
    }
    // Relies on ReadRequest having set request.start before this call; read earlier, it would be
    // false and every --after would be refused.
    if (!request.start) {
        return Refusal{u"--after waits for a program only to run an action: give --start too."_s};
    }
    after = after.trimmed();
    bool isPid = false;
    // Text that is a whole number is taken as a process id, so 4321 means the process with that id
    // and never a program named 4321. A number too large for 64 bits fails the conversion and is
    // looked up as a name.
    const qint64 pid = after.toLongLong(&isPid);
    if (isPid) {
        // Zero and negative numbers convert too, so they are refused here before any process is
        // looked up.
        if (pid <= 0 || ProcessWatcher::nameOf(pid).isEmpty()) {
            return Refusal{u"--after: no process has the id "_s + after + u"."_s};
        }
        request.afterProgram = WatchedProgram{pid, {}};
        return std::nullopt;
    }
    if (ProcessWatcher::processesNamed(after).isEmpty()) {
        return Refusal{u"--after: no program of yours named \""_s + after + u"\" runs."_s};
    }
    // An id of 0 marks a wait by name. The branch above stores only positive ids with an empty
    // name, so the two kinds of wait cannot be mixed up.
    request.afterProgram = WatchedProgram{0, after};
    return std::nullopt;
}

// --every: days of the week at a time of day, armed for each occurrence in turn.
std::optional<Refusal> ReadEvery(const QCommandLineParser &parser, StartRequest &request) {
    if (!parser.isSet(EveryOption)) {
        return std::nullopt;
    }
    // With this check and those in ReadRequest and ReadAfter, at most one of --at, --in, --after
    // and --every gets through to set the moment.
    if (parser.isSet(AtOption) || parser.isSet(InOption) || parser.isSet(AfterOption)) {
        return Refusal{
            u"--every and --at, --in or --after all set the moment; give one of them."_s};
    }
    QString every;
    if (std::optional<Refusal> refusal = SingleValue(parser, EveryOption, every)) {
        return refusal;
    }
    // Like ReadAfter, this needs request.start to be set already.
    if (!request.start) {
        return Refusal{u"--every arms a schedule only to run an action: give --start too."_s};
    }
    // An empty result means that the text is no schedule; the refusal then quotes it as it was
    // typed.
    request.schedule = WeeklyScheduleOf(every);
    if (!request.schedule) {
        return Refusal{u"--every takes days and a time as \"DAYS HH:MM[:SS]\": DAYS is daily, "
                       u"a range such as Mon-Fri, or days such as Sat,Sun or Mon,Wed,Fri, in "
                       u"English or German (Mo-Fr, täglich), not \""_s +
                       every + u"\"."_s};
    }
    return std::nullopt;
}

// Reads what a start is to set up. It stops at the first refusal and may leave the request half
// filled; ParseCommandLine then returns fresh options instead of these.
std::optional<Refusal> ReadRequest(const QCommandLineParser &parser, StartRequest &request) {
    if (parser.isSet(AtOption) && parser.isSet(InOption)) {
        return Refusal{u"--at and --in both set the event time; give one of them."_s};
    }
    QString at;
    QString in;
    // The action's name goes straight into the request, while --at and --in land in local strings
    // because they still have to be converted. Past this loop, an option that is set has exactly
    // one value that is not blank.
    for (const auto &[option, value] :
         {std::pair{&AtOption, &at}, {&InOption, &in}, {&ActionOption, &request.actionName}}) {
        if (std::optional<Refusal> refusal = SingleValue(parser, *option, *value)) {
            return refusal;
        }
    }
    if (parser.isSet(AtOption)) {
        // The time of day is tried first, and a full date only when that fails, so at most one of
        // timeOfDay and eventTime is set: 22:30 fills the first, "2027-03-01 22:30" the second.
        request.timeOfDay = TimeOfDayOf(at.trimmed());
        if (!request.timeOfDay) {
            request.eventTime = EventTimeOf(at.trimmed());
        }
        if (!request.timeOfDay && !request.eventTime) {
            return Refusal{u"--at takes a time as HH:MM or HH:MM:SS (the next time the clock "
                           u"shows it), or a date and time as \"YYYY-MM-DD HH:MM[:SS]\" or "
                           u"YYYY-MM-DDTHH:MM[:SS] with the year 2015 to 3000, not \""_s +
                           at + u"\"."_s};
        }
        // A bare time of day names no date, so only a full date is checked against the length of
        // its month.
        if (request.eventTime) {
            if (std::optional<Refusal> refusal = DayOutsideItsMonth(*request.eventTime)) {
                return refusal;
            }
        }
    }
    if (parser.isSet(InOption)) {
        request.delaySeconds = DurationSecondsOf(in);
        if (!request.delaySeconds) {
            return Refusal{u"--in takes a duration such as 90 or +90 (minutes), 90m, 90min, "
                           u"1h30, 1h30m, \"1h 30m\", 1:30 (hours:minutes), 2d or 45s, not \""_s +
                           in + u"\"."_s};
        }
        // Text that reads as a duration but comes to nothing gets its own sentence, since the one
        // above would wrongly blame its form.
        if (*request.delaySeconds <= 0) {
            return Refusal{u"--in needs a duration longer than zero."_s};
        }
        // The bound is 1000 years of 366 days, 31,622,400,000 seconds. It is a fixed number and
        // not reckoned from the clock, so the same arguments give the same result on any day. The
        // value does not fit in 32 bits.
        if (*request.delaySeconds > MaxDelaySeconds) {
            return Refusal{u"--in \""_s + in + u"\" reaches past the year 3000."_s};
        }
    }
    // Has to be set before ReadAfter and ReadEvery run, as both refuse their option when start is
    // false.
    request.start = parser.isSet(StartOption);
    if (std::optional<Refusal> refusal = ReadAfter(parser, request)) {
        return refusal;
    }
    request.wake = parser.isSet(WakeOption);
    // Has to follow ReadAfter, which fills afterProgram. With --every, --wake passes, because each
    // occurrence has a time to wake for.
    if (request.wake && request.afterProgram) {
        return Refusal{u"--wake wakes the computer for a time; a program's end has none: give "_s
                       u"--at or --in instead of --after."_s};
    }
    // Comes last, so its result is also the result of the whole request.
    return ReadEvery(parser, request);
}

std::optional<Refusal> ReadFolder(const QCommandLineParser &parser, CommandLineOptions &options) {
    if (parser.isSet(FolderOption) && parser.isSet(UserFolderOption)) {
        return Refusal{u"--folder and --user-folder both choose the folder; give one of them."_s};
    }
    // The folder is kept exactly as typed, and is empty when --folder is absent.
    if (std::optional<Refusal> refusal = SingleValue(parser, FolderOption, options.folder)) {
        return refusal;
    }
    // With neither option, folderChoice keeps its default, CurrentDirectory.
    if (parser.isSet(FolderOption)) {
        options.folderChoice = FolderChoice::Given;
    } else if (parser.isSet(UserFolderOption)) {
        options.folderChoice = FolderChoice::UserData;
    }
    return std::nullopt;
}

// A control command asks the running program about its countdown; options that would set one
// up belong to another start.
std::optional<Refusal> ReadControl(const QCommandLineParser &parser, CommandLineOptions &options) {
    QStringList given;
    // The names are gathered in the order of this table, not of the command line: --cancel
    // --status is refused as "--status and --cancel cannot be given together." With several
    // commands set, control holds the last match, which does not matter as the next check refuses
    // them.
    for (const auto &[option, command] : {std::pair{&StatusOption, ControlCommand::Status},
                                          {&CancelOption, ControlCommand::Cancel},
                                          {&PostponeOption, ControlCommand::Postpone},
                                          {&SkipOption, ControlCommand::Skip}}) {
        if (parser.isSet(*option)) {
            given.append(u"--"_s + option->names().constFirst());
            options.control = command;
        }
    }
    if (given.size() > 1) {
        return Refusal{given.join(u" and "_s) + u" cannot be given together."_s};
    }
    options.json = parser.isSet(JsonOption);
    // An empty control also differs from Status, so --json on its own is refused as well.
    if (options.json && options.control != ControlCommand::Status) {
        return Refusal{u"--json goes with --status only."_s};
    }
    const StartRequest request = options.request;
    // ReadRequest has to run first: a request that still equals a default one is the sign that no
    // option has changed it. When control is set, given holds exactly one name here, so
    // constFirst() has something to return.
    if (options.control && request != StartRequest{}) {
        return Refusal{given.constFirst() +
                       u" takes no --at, --in, --every, --action or --start: it only asks the "
                       u"running "
                       u"Vantorel."_s};
    }
    return std::nullopt;
}

// --autostart writes or removes an entry for the folder and does nothing else.
std::optional<Refusal> ReadAutostart(const QCommandLineParser &parser,
                                     CommandLineOptions &options) {
    if (!parser.isSet(AutostartOption)) {
        return std::nullopt;
    }
    QString value;
    if (std::optional<Refusal> refusal = SingleValue(parser, AutostartOption, value)) {
        return refusal;
    }
    // Case and outer blanks do not count: " ON " is read as on. The refusal below therefore quotes
    // the value in lower case.
    value = value.trimmed().toLower();
    if (value != u"on" && value != u"off") {
        return Refusal{u"--autostart takes on or off, not \""_s + value + u"\"."_s};
    }
    // Does not test json, because ReadControl has already refused --json without --status, and
    // with --status control is set.
    if (options.control || options.request != StartRequest{}) {
        return Refusal{u"--autostart takes no other option but --folder or --user-folder."_s};
    }
    // The optional keeps three cases apart: empty when the option is absent, true for on and false
    // for off.
    options.autostart = value == u"on";
    return std::nullopt;
}

// The standard options of every Qt program, which the application object takes for itself:
// those with a value after a blank or "=", and those that stand alone or take theirs after "=".
constexpr std::array<QStringView, 12> QtOptionsWithValue{
    u"platform",        u"platformpluginpath", u"platformtheme", u"plugin",
    u"qwindowgeometry", u"qwindowicon",        u"qwindowtitle",  u"session",
    u"display",         u"geometry",           u"style",         u"stylesheet"};
// As in the table above, the names stand without dashes, since WithoutQtOptions cuts off one or
// two before it compares.
constexpr std::array<QStringView, 7> QtFlagOptions{
    u"reverse", u"widgetcount", u"nograb", u"dograb", u"qmljsdebugger", u"dialogs", u"fontengine"};

// The arguments without Qt's standard options (-platform xcb, -style=Fusion, --reverse...):
// they are the application object's, and take no part in the program's own.
QStringList WithoutQtOptions(const QStringList &arguments) {
    QStringList own;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        // The program's name is kept even if it begins with a dash. Plain words are kept too, so
        // that a stray one reaches the parser and is refused as an unexpected argument.
        if (index == 0 || argument == u"--" || !argument.startsWith(u'-')) {
            own.append(argument);
            if (argument == u"--") {
                // After "--" nothing is an option any more, so the rest is copied unexamined: in
                // "-- -style" the second word stays and counts as a positional argument.
                own.append(arguments.mid(index + 1));
                break;
            }
            continue;
        }
        const QStringView option = QStringView(argument).sliced(argument.startsWith(u"--") ? 2 : 1);
        // Without "=", indexOf gives -1 and left(-1) returns the whole view, so name and option
        // are equally long. For -style=Fusion the option is "style=Fusion" and the name "style";
        // the shorter name shows that the value is joined.
        const QStringView name = option.left(option.indexOf(u'='));
        const bool valueJoined = name.size() < option.size();
        const auto named = [name](QStringView each) {
            return each == name;
        };
        if (std::any_of(QtOptionsWithValue.begin(), QtOptionsWithValue.end(), named)) {
            // Steps over the value in the next argument: for "-platform xcb" the index moves to
            // xcb and the loop then passes it. If the option comes last, the index reaches the
            // list's end and the loop stops.
            if (!valueJoined) {
                ++index;
            }
            continue;
        }
        if (std::any_of(QtFlagOptions.begin(), QtFlagOptions.end(), named)) {
            continue;
        }
        // An option in neither table stays, so that the parser reads it or reports it as unknown.
        own.append(argument);
    }
    return own;
}

// The options are returned empty, so nothing of a half-read command line reaches the caller.
ParsedCommandLine Refused(const QString &reason) {
    return {.outcome = ParsedCommandLine::Outcome::Refuse, .options = {}, .error = reason};
}

} // namespace

ParsedCommandLine ParseCommandLine(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOptions({HelpOption, VersionOption, FolderOption, UserFolderOption, AtOption,
                       InOption, ActionOption, StartOption, StatusOption, CancelOption,
                       PostponeOption, JsonOption, AfterOption, WakeOption, EveryOption, SkipOption,
                       AutostartOption});
    // parse() only reports a mistake, whereas process() would print it and end the program itself.
    // The first argument is taken as the program's name and skipped.
    if (!parser.parse(WithoutQtOptions(arguments))) {
        return Refused(parser.errorText());
    }
    // Checked before help and version, so a stray word is refused even beside --help.
    if (!parser.positionalArguments().isEmpty()) {
        return Refused(u"Unexpected argument '"_s + parser.positionalArguments().constFirst() +
                       u"'."_s);
    }
    // Help wins over version, and both come before the readers: --help with an --at that cannot be
    // read still shows the help.
    if (parser.isSet(HelpOption)) {
        return {.outcome = ParsedCommandLine::Outcome::ShowHelp, .options = {}, .error = {}};
    }
    if (parser.isSet(VersionOption)) {
        return {.outcome = ParsedCommandLine::Outcome::ShowVersion, .options = {}, .error = {}};
    }
    ParsedCommandLine parsed;
    if (std::optional<Refusal> refusal = ReadFolder(parser, parsed.options)) {
        return Refused(refusal->reason);
    }
    if (std::optional<Refusal> refusal = ReadRequest(parser, parsed.options.request)) {
        return Refused(refusal->reason);
    }
    // Must stay behind ReadRequest, whose result it tests, and before ReadAutostart, which relies
    // on control being set and on --json having been checked.
    if (std::optional<Refusal> refusal = ReadControl(parser, parsed.options)) {
        return Refused(refusal->reason);
    }
    if (std::optional<Refusal> refusal = ReadAutostart(parser, parsed.options)) {
        return Refused(refusal->reason);
    }
    // No reader touches the outcome, so it is still the default, Run.
    return parsed;
}

// Written by hand, as the option constants carry no descriptions from which the parser could build
// a help text; a change to an option has to be made here too. The raw string ends at the first
// closing parenthesis followed directly by a double quote, so the text must not contain that pair.
QString CommandLineHelpText() {
    return uR"(Usage: vantorel [OPTION]...
Runs a command line of your choice at a local date and time of your choice.

Vantorel keeps its folders _Exports, _Help, _Settings and _Commands in its working
folder: the current directory unless an option chooses another one. One Vantorel runs
per working folder; a later start there hands its options to the running one.

  --folder DIR        work in DIR (created when missing), as if started there
  --user-folder       work in the per-user data folder (~/.local/share/vantorel)
  --at TIME           put this event time into the six fields: HH:MM or HH:MM:SS is
                      the next time the clock shows it (today, or tomorrow once it
                      has passed); "YYYY-MM-DD HH:MM[:SS]" or YYYY-MM-DDTHH:MM[:SS]
                      is that date and time
  --in DURATION       put the time DURATION from now into the fields: 90 or +90
                      (minutes), 90m, 90min, 1h30, 1h30m, "1h 30m", 1:30
                      (hours:minutes), 2d, 45s; with --start it is armed as a
                      duration, whatever the clock does meanwhile
  --action NAME       select the action NAME in the action list: Shutdown, Suspend
                      and Lock (where the system offers them) or an action of the
                      commands file
  --start             press Start once the window is up
  --after PROGRAM     with --start: run the action when PROGRAM ends, after the
                      warning (WarningTime, at least 60 seconds): a process id, or
                      a name as ps -o comm shows it or an executable's base name,
                      which waits until the last of your processes of that name
                      has ended
  --wake              wake the computer from sleep for the action, a minute before
                      its warning, and keep it awake until the action: needs the
                      capability cap_wake_alarm (the package gives it to the
                      helper vantorel-wake), a real-time clock, and firmware that
                      wakes from the sleep state; with --every, for each occurrence,
                      after a restart too
  --every SCHEDULE    with --start: run the action at every occurrence of
                      SCHEDULE, "DAYS HH:MM[:SS]": DAYS is daily, Mon-Fri,
                      Sat,Sun, Mon,Wed,Fri or any such days, in English or German
                      (Mo-Fr, täglich), in any case. Each occurrence is armed as
                      --at arms a time, with its warning; after it runs, is
                      cancelled or skipped, the next is armed. The schedule is
                      kept in the settings and armed again whenever Vantorel
                      starts in the folder; one that passed meanwhile is warned
                      of when it passed within the warning's time, else skipped
  --status            print the action that the Vantorel running in the folder has
                      armed, its date and time and the time left, or that its
                      command runs, or that none is, in the language of
                      LANGUAGE, LC_ALL, LC_MESSAGES or LANG (German or English)
  --cancel            stop that Vantorel's countdown, and its schedule, or the
                      action's command while it runs, with all it started
  --postpone          move its armed action ten minutes on
  --skip              leave out the next occurrence of its schedule; the one
                      after it is armed
  --autostart on|off  start Vantorel with the desktop in the working folder, so
                      that its schedule is armed at login, or no longer: writes
                      or removes an entry in $XDG_CONFIG_HOME/autostart
                      (~/.config/autostart; on Windows the Run key), and starts
                      no Vantorel
  --json              with --status: print one JSON object instead, with state
                      (armed, warning, overdue, running or none), action, due
                      (ISO 8601 with the UTC offset), seconds_left, folder,
                      warning_unnotified and wake (null, or set and at); a
                      schedule's adds schedule and occurrence
  -h, --help          show this help and end
  -v, --version       show the version and end

--status, --cancel, --postpone and --skip start no Vantorel and create nothing. Qt's standard
options (-platform, -style, -display...) are Qt's, as in any Qt program.
Without a display (over ssh, from cron), --at, --in or --every with --start starts a Vantorel
without a window when none runs in the folder; vantorel --cancel stops it.

Exit status:
  0  Vantorel ended normally, or the Vantorel running in the folder did what was asked
  1  Vantorel could not run, no Vantorel runs in the folder (--status, --cancel,
     --postpone, --skip), or the running one did not answer in time; it then never does it
  2  an option was refused, before anything started
  3  the running Vantorel refused what was asked (--skip: no schedule is armed); its
     reason goes to standard error
  4  --status, --cancel, --postpone or --skip: no action is armed, and (but for
     --postpone and --skip) no action's command runs
)"_s;
}

// VANTOREL_VERSION has to be a macro that expands to a string literal, because QStringLiteral
// builds its string at compile time.
QString VersionText() {
    return u"Vantorel "_s + QStringLiteral(VANTOREL_VERSION) +
           u"\nLicence GPLv3+: GNU GPL version 3 or later.\n"
           u"This is free software: you are free to change and redistribute it.\n"
           u"There is NO WARRANTY, to the extent permitted by law.\n"_s;
}
