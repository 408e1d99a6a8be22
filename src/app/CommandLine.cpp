// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "datetime/Calendar.h"
#include "datetime/FieldTexts.h"
#include "datetime/NumberText.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <utility>

namespace {

using namespace Qt::Literals::StringLiterals;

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

struct Refusal {
    QString reason;
};

// The six numbers of "YYYY-MM-DD HH:MM:SS", each within what its field accepts.
std::optional<LocalTime> EventTimeOf(const QString &text) {
    static const QRegularExpression form(
        u"^([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2})$"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    LocalTime time;
    int group = 1;
    for (const Field field : AllFields) {
        const int value = match.capturedView(group++).toInt();
        const FieldRule rule = RuleOf(field);
        if (value < rule.lowest || value > rule.highest) {
            return std::nullopt;
        }
        PartOf(time, field) = value;
    }
    return time;
}

// The fields take day 31 in every month and run it on into the next one; a date given here would
// then arm for another day than the one it names.
std::optional<Refusal> DayOutsideItsMonth(const LocalTime &time) {
    const int days = DaysInMonth(time.year, time.month);
    if (time.day <= days) {
        return std::nullopt;
    }
    const QString date = u"%1-%2-%3"_s.arg(NumberText(time.year, 4), NumberText(time.month, 2),
                                           NumberText(time.day, 2));
    return Refusal{u"--at: %1 is not a day: %2 %3 has %4 days."_s.arg(
        date, QLocale::c().monthName(time.month), QString::number(time.year),
        QString::number(days))};
}

// "1h30m", "45m", "90s": hours, minutes and seconds in that order, each at most once.
std::optional<qint64> DelaySecondsOf(const QString &text) {
    static const QRegularExpression form(u"^(?:([0-9]+)h)?(?:([0-9]+)m)?(?:([0-9]+)s)?$"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (text.isEmpty() || !match.hasMatch()) {
        return std::nullopt;
    }
    constexpr std::array<qint64, 3> unitSeconds{3600, 60, 1};
    qint64 total = 0;
    for (int unit = 0; unit < 3; ++unit) {
        const QStringView digits = match.capturedView(unit + 1);
        if (digits.isEmpty()) {
            continue;
        }
        bool ok = false;
        const qint64 count = digits.toLongLong(&ok);
        // Too long in any unit; shorter counts keep the sum far from overflowing.
        if (!ok || count > MaxDelaySeconds) {
            return MaxDelaySeconds + 1;
        }
        total += count * unitSeconds[std::size_t(unit)];
    }
    return total;
}

// The one value of an option that takes one; giving it twice is a mistake, not a choice.
std::optional<Refusal> SingleValue(const QCommandLineParser &parser,
                                   const QCommandLineOption &option, QString &value) {
    const QStringList values = parser.values(option);
    const QString name = u"--"_s + option.names().constLast();
    if (values.size() > 1) {
        return Refusal{name + u" is given more than once."_s};
    }
    value = values.value(0);
    if (parser.isSet(option) && value.trimmed().isEmpty()) {
        return Refusal{name + u" needs a value."_s};
    }
    return std::nullopt;
}

std::optional<Refusal> ReadRequest(const QCommandLineParser &parser, StartRequest &request) {
    if (parser.isSet(AtOption) && parser.isSet(InOption)) {
        return Refusal{u"--at and --in both set the event time; give one of them."_s};
    }
    QString at;
    QString in;
    for (const auto &[option, value] :
         {std::pair{&AtOption, &at}, {&InOption, &in}, {&ActionOption, &request.actionName}}) {
        if (std::optional<Refusal> refusal = SingleValue(parser, *option, *value)) {
            return refusal;
        }
    }
    if (parser.isSet(AtOption)) {
        request.eventTime = EventTimeOf(at.trimmed());
        if (!request.eventTime) {
            return Refusal{u"--at takes a time as \"YYYY-MM-DD HH:MM:SS\" with the year 2015 to "
                           u"3000, not \""_s +
                           at + u"\"."_s};
        }
        if (std::optional<Refusal> refusal = DayOutsideItsMonth(*request.eventTime)) {
            return refusal;
        }
    }
    if (parser.isSet(InOption)) {
        request.delaySeconds = DelaySecondsOf(in.trimmed());
        if (!request.delaySeconds) {
            return Refusal{u"--in takes a duration such as 45m, 1h30m, 90s or 2h, not \""_s + in +
                           u"\"."_s};
        }
        if (*request.delaySeconds <= 0) {
            return Refusal{u"--in needs a duration longer than zero."_s};
        }
        if (*request.delaySeconds > MaxDelaySeconds) {
            return Refusal{u"--in \""_s + in + u"\" reaches past the year 3000."_s};
        }
    }
    request.start = parser.isSet(StartOption);
    return std::nullopt;
}

std::optional<Refusal> ReadFolder(const QCommandLineParser &parser, CommandLineOptions &options) {
    if (parser.isSet(FolderOption) && parser.isSet(UserFolderOption)) {
        return Refusal{u"--folder and --user-folder both choose the folder; give one of them."_s};
    }
    if (std::optional<Refusal> refusal = SingleValue(parser, FolderOption, options.folder)) {
        return refusal;
    }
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
    for (const auto &[option, command] : {std::pair{&StatusOption, ControlCommand::Status},
                                          {&CancelOption, ControlCommand::Cancel},
                                          {&PostponeOption, ControlCommand::Postpone}}) {
        if (parser.isSet(*option)) {
            given.append(u"--"_s + option->names().constFirst());
            options.control = command;
        }
    }
    if (given.size() > 1) {
        return Refusal{given.join(u" and "_s) + u" cannot be given together."_s};
    }
    const StartRequest request = options.request;
    if (options.control && request != StartRequest{}) {
        return Refusal{given.constFirst() +
                       u" takes no --at, --in, --action or --start: it only asks the running "
                       u"Vantorel."_s};
    }
    return std::nullopt;
}

ParsedCommandLine Refused(const QString &reason) {
    return {.outcome = ParsedCommandLine::Outcome::Refuse, .options = {}, .error = reason};
}

} // namespace

ParsedCommandLine ParseCommandLine(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOptions({HelpOption, VersionOption, FolderOption, UserFolderOption, AtOption,
                       InOption, ActionOption, StartOption, StatusOption, CancelOption,
                       PostponeOption});
    if (!parser.parse(arguments)) {
        return Refused(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refused(u"Unexpected argument '"_s + parser.positionalArguments().constFirst() +
                       u"'."_s);
    }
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
    if (std::optional<Refusal> refusal = ReadControl(parser, parsed.options)) {
        return Refused(refusal->reason);
    }
    return parsed;
}

QString CommandLineHelpText() {
    return uR"(Usage: vantorel [OPTION]...
Runs a command line of your choice at a local date and time of your choice.

Vantorel keeps its folders _Exports, _Help, _Settings and _Commands in its working
folder: the current directory unless an option chooses another one. One Vantorel runs
per working folder; a later start there hands its options to the running one.

  --folder DIR        work in DIR (created when missing), as if started there
  --user-folder       work in the per-user data folder (~/.local/share/vantorel)
  --at "YYYY-MM-DD HH:MM:SS"
                      put this event time into the six fields
  --in DURATION       put the time DURATION from now into the fields, written as
                      hours, minutes and seconds in that order: 45m, 1h30m, 90s, 2h
  --action NAME       select the action NAME in the action list
  --start             press Start once the window is up
  --status            print the action that the Vantorel running in the folder has
                      armed, its date and time and the time left, or that none is
  --cancel            stop that Vantorel's countdown, as the warning's Cancel does
  --postpone          move its armed action ten minutes on
  -h, --help          show this help and end
  -v, --version       show the version and end

--status, --cancel and --postpone start no Vantorel and create nothing.
Without a display (over ssh, from cron), --at or --in with --start starts a Vantorel
without a window when none runs in the folder; vantorel --cancel stops it.

Exit status:
  0  Vantorel ended normally, or the Vantorel running in the folder did what was asked
  1  Vantorel could not run, no Vantorel runs in the folder (--status, --cancel,
     --postpone), or the running one did not answer in time; it then never does it
  2  an option was refused, before anything started
  3  the running Vantorel refused what was asked; its reason goes to standard error
  4  --status, --cancel or --postpone: no action is armed
)"_s;
}

QString VersionText() {
    return u"Vantorel "_s + QStringLiteral(VANTOREL_VERSION) +
           u"\nLicence GPLv3+: GNU GPL version 3 or later.\n"
           u"This is free software: you are free to change and redistribute it.\n"
           u"There is NO WARRANTY, to the extent permitted by law.\n"_s;
}
