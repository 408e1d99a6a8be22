// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

enum class Language { English, German };

// Only the exact text "English" means English; every other language text means German.
Language LanguageOf(const QString &currentLanguage);

// The message catalog, by entry number.
enum class Msg {
    LoopTimeTitle = 0,
    InputErrorInBox = 1,
    InputStringWas = 2,
    RepeatInput = 3,
    NumberTooSmall = 4,
    NumberTooBig = 5,
    ValidatePressed = 6,
    StartPressed = 7,
    ResetPressed = 8,
    HelpPressed = 9,
    LanguagePressed = 10,
    LoopPressed = 11,
    InputOk = 12,
    DistanceFromEvent = 13,
    DistanceUnits = 14,
    EventInPast = 15,
    SelectedUserAction = 16,
    Seconds = 17,
    Minutes = 18,
    Hours = 19,
    SecondsUntilHiding = 20,
    SettingsOpenFailed = 21,
    CommandsOpenFailed = 22,
    NoSeparator = 23,
    NoCommandBeforeSeparator = 24,
    NoNameBehindSeparator = 25,
    SelectedAction = 26,
    UserInputActionTime = 27,
    ExecutedAction = 28,
    CouldNotDelete = 29,
    ErrorCodeWas = 30,
    OutdatedExportsCleared = 31,
    LanguageFromNow = 32,
    CheckmarkSet = 33,
    CheckmarkNotSet = 34,
    SettingsRead = 35,
    CommandsRead = 36,
    Invisible = 37,
    HelpOpenFailed = 38, // holds %1 for the path of the help document
    WasStopped = 39,
    ApplicationStart = 40,
    ManualTermination = 41,
    NoActionStarted = 42,
    SeparatorItem = 43,
    DirectoryItem = 44,
    NotAnActionBefore = 45,
    NotAnActionAfter = 46,
    // An empty entry of the original catalog, kept so that the entries after it keep their
    // numbers.
    Unused = 47,
    // Texts of the program's own beyond the original catalog.
    EventTimeSkipped = 48,
    FileNotWritten = 49,
    NulInCommandLine = 50, // holds %1 for the line number
    FolderUnusable = 51,   // holds %1 for the folder and %2 for the error
    CommandEnded = 52,     // holds %1 for the exit status
    CommandKilled = 53,
    CommandErrorLine = 54,   // holds %1 for the first line of the error output
    CommandLeftRunning = 55, // holds %1 for the command line
    WarningSummary = 56,
    WarningBody = 57, // holds %1 for the action, %2 and %3 for its date and time, %4 for the wait
    CancelButton = 58,
    PostponeButton = 59,
    Postponed = 60,       // holds %1 for the action, %2 and %3 for its new date and time
    KeepAwakeReason = 61, // holds %1 for the action, %2 and %3 for its date and time
    KeepAwakeFailed = 62,
    TrayShow = 63,
    TrayStop = 64,
    TrayQuit = 65,
    TrayArmed = 66, // holds %1 for the action, %2 and %3 for its date and time, %4 for the wait
    TrayIdle = 67,
    CommandsNotRead = 68,
    NotRunAtClosing = 69,         // holds %1 for the action, %2 and %3 for its date and time
    ActionChangedWhileArmed = 70, // holds %1 for the new action and %2 for the running one
    OneSecond = 71,
    SecondsCount = 72, // holds %1 for the count
    NothingArmed = 73,
    NoSuchAction = 74,  // holds %1 for the name asked for
    DayNotInMonth = 75, // holds %1 for the date, %2 for its month and year, %3 for their days
    Moved = 76,         // holds %1 for the action, %2 and %3 for its new date and time
    HelpMissing = 77,   // holds %1 and %2 for the places looked at
    EndWhileArmed = 78, // holds %1 for the action, %2 and %3 for its date and time
    Overdue = 79,       // holds %1 for the action, %2 and %3 for its date and time, %4 for the wait
    OverdueAfterSleep = 80,      // as Overdue
    SettingUnreadable = 81,      // holds %1 for the setting, %2 for the value used instead
    SettingOutOfRange = 82,      // holds %1 and %2 for the setting and its value, %3 to %4 for the
                                 // range, %5 for the value used instead
    ZoneChanged = 83,            // holds %1 and %2 for the zones left and entered
    OverdueAfterZoneChange = 84, // as Overdue
    SettingsLineUnreadable = 85, // holds %1 for the line number
    FieldShowed = 86,            // holds %1 for the value the field showed
    ResetWhileArmed = 87,        // holds %1 for the action, %2 and %3 for its date and time
    MinimizedWithoutTray = 88,
    NotificationShow = 89,
    CommandNotStarted = 90,     // holds %1 for the reason
    EventToday = 91,            // holds %1 for the date, %2 for the time of day
    EventTomorrow = 92,         // as EventToday
    ActionRunning = 93,         // holds %1 for the action, %2 and %3 for when it started
    RunningCommandStopped = 94, // holds %1 for the command line
    SuspendUnavailable = 95,    // holds %1 for the system's answer
    LockUnavailable = 96,       // holds %1 for the reason
    SystemActionAsked = 97,     // holds %1 for the action
    SystemActionFailed = 98,    // holds %1 for the action, %2 for the system's reason
    ClockSet = 99, // holds %1 for the action, %2 and %3 for its new date and time, %4 for the wait
    ZoneUnreadable = 100,       // holds %1 for the zone's name and %2 for the zone used instead
    SettingsBigEndian = 101,    // holds %1 for the settings file
    SettingsLinesEndInCr = 102, // holds %1 for the settings file
    FromNow = 103,
    FromNowToolTip = 104,
    FieldsHoldDuration = 105,
    FieldsHoldDateTime = 106,
    DurationIsZero = 107,
    RunsWithoutWindow = 108, // holds %1 for the action, %2 and %3 for its date and time, %4 for
                             // the command that stops it
    DisplayGone = 109,       // holds %1 for the action, %2 and %3 for its date and time
    WarningNotShown = 110,
    ProgramArmed = 111,      // holds %1 for the action, %2 for the program
    ProgramWaits = 112,      // holds %1 for the action, %2 for the program
    ProgramEnded = 113,      // holds %1 for the program, %2 for its end's time, %3 for its exit
                             // status or nothing, %4 for the action, %5 for the wait
    ExitStatusPart = 114,    // holds %1 for the exit status
    NothingToPostpone = 115, // holds %1 for the action, %2 for the program
    ProgramNotFound = 116,   // holds %1 for the process id or name
    ProgramWaitsWithoutWindow = 117, // holds %1 for the action, %2 for the program, %3 for the
                                     // command that stops it
    WakeCheckBox = 118,
    WakeToolTip = 119,
    WakeNoPermission = 120, // holds %1 for the action
    WakeNoClock = 121,      // holds %1 for the action
    WakeTimersOff = 122,    // holds %1 for the action
    WakeFailed = 123,       // holds %1 for the action, %2 for the system's reason
    WokenForAction = 124,   // holds %1 for the action, %2 and %3 for its date and time
    WakeSetFor = 125,       // holds %1 and %2 for the date and time of the wake
    WakeNotSet = 126,
    ArmAtTime = 127,
    ArmWhenProgramEnds = 128,
    ArmingChoiceName = 129,
    ArmingChoiceToolTip = 130,
    ChoseAtTime = 131,
    ChoseProgramEnd = 132,
    ProgramToWaitFor = 133,
    NoProgramChosen = 134,
    ChooseProgram = 135,
    ChooseProgramToolTip = 136,
    ChooseProgramFirst = 137,
    ProgramRuns = 138,       // holds %1 for the program, as firefox (PID 4242)
    EveryProgramNamed = 139, // holds %1 for the program's name
    PickerTitle = 140,
    PickerSearch = 141,
    PickerSearchHint = 142,
    PickerName = 143,
    PickerPid = 144,
    PickerWindowTitle = 145,
    PickerByName = 146,
    PickerChoose = 147,
    PickerCancel = 148,
    PickerCount = 149,       // holds %1 for the programs shown, %2 for all of them
    ScheduleNext = 150,      // holds %1 for the action, %2 for its days, %3 for its time of day,
                             // %4 and %5 for the next occurrence's date and time
    OccurrenceSkipped = 151, // holds %1 for the action, %2 and %3 for its date and time
    OccurrenceMissed = 152,  // as OccurrenceSkipped
    ScheduleRearmed = 153,   // holds %1 for the action, %2 for its days, %3 for its time of day
    ScheduleEnded = 154,     // as ScheduleRearmed
    NothingToSkip = 155,     // holds %1 for the action
    ScheduleStatus = 156,    // holds %1 for the days, %2 for the time of day
    NoDayChosen = 157,
    ChoseEveryWeek = 158,
    WhenEveryWeek = 159,
    DayToolTip = 160, // holds %1 for the day's name
    StartWithDesktop = 161,
    StartWithDesktopToolTip = 162,
    StartsWithDesktop = 163,         // holds %1 for the folder
    NoLongerStartsWithDesktop = 164, // as StartsWithDesktop
    OccurrenceSleptThrough = 165,    // as OccurrenceSkipped
    TrayWake = 166,                  // holds %1 and %2 for the date and time of the wake
};

// The captions, by the control they stand on.
enum class GroupBoxText { Control, Action, UserInput, Status, Information };

// In the order of the button colour table. The language button names the language it switches
// to.
enum class ButtonText {
    Start,
    Reset,
    Help,
    Language,
    Validate,
    YearPlus,
    MonthPlus,
    DayPlus,
    HourPlus,
    MinutePlus,
    SecondPlus,
    LoopPlus,
    YearMinus,
    MonthMinus,
    DayMinus,
    HourMinus,
    MinuteMinus,
    SecondMinus,
    LoopMinus,
    Loop,
};

// The six field captions, then the title of the value display.
enum class LabelText { Year, Month, Day, Hour, Minute, Second, RemainingSeconds };

// Only the plus-hour button warns of its carry.
enum class ToolTipText {
    Start,
    Reset,
    Help,
    Language,
    Invisible,
    Validate,
    YearPlus,
    MonthPlus,
    DayPlus,
    HourPlus,
    MinutePlus,
    SecondPlus,
    LoopPlus,
    YearMinus,
    MonthMinus,
    DayMinus,
    HourMinus,
    MinuteMinus,
    SecondMinus,
    LoopMinus,
    Loop,
};

inline constexpr int MessageCount = 167;
inline constexpr int GroupBoxCount = 5;
inline constexpr int ButtonCount = 20;
inline constexpr int LabelCount = 7;
inline constexpr int RemainingSecondsCaption = static_cast<int>(LabelText::RemainingSeconds);
inline constexpr int ToolTipCount = 21;

// The five bilingual text tables. Each has a fixed English and German row and a
// current row that is empty until a language is selected.
class TextTables {
public:
    // Current row.
    QString message(Msg entry) const;
    QString groupBoxCaption(int index) const;
    QString buttonCaption(int index) const;
    QString labelCaption(int index) const;
    QString toolTip(int index) const;
    QString groupBoxCaption(GroupBoxText key) const;
    QString buttonCaption(ButtonText key) const;
    QString labelCaption(LabelText key) const;
    QString toolTip(ToolTipText key) const;
    // "1 second", "45 seconds" in the current language.
    QString secondsCount(qint64 count) const;

    // Fixed rows, for the texts that name both languages at once.
    static QString message(Msg entry, Language language);

    // The settings reader selects the catalog alone, as soon as it knows the language.
    void selectMessages(Language language);
    void selectAll(Language language);

private:
    std::array<QString, MessageCount> m_messages;
    std::array<QString, GroupBoxCount> m_groupBoxCaptions;
    std::array<QString, ButtonCount> m_buttonCaptions;
    std::array<QString, LabelCount> m_labelCaptions;
    std::array<QString, ToolTipCount> m_toolTips;
};
