// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "countdown/Countdown.h"
#include "datetime/Calendar.h"
#include "datetime/EventDistance.h"
#include "datetime/FieldTexts.h"
#include "datetime/LocalTime.h"
#include "files/Commands.h"
#include "files/ExecutedActionsRecord.h"
#include "files/ExportWriter.h"
#include "files/Paths.h"
#include "files/Settings.h"
#include "platform/Platform.h"
#include "session/ArmedAction.h"
#include "session/ArmingChoice.h"
#include "session/HeldStep.h"
#include "session/RequestOutcome.h"
#include "session/StartRequest.h"
#include "session/StatusReport.h"
#include "session/Step.h"
#include "texts/TextTables.h"

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <memory>
#include <optional>

class CommandRunner;
class FieldInput;

// The program's state and rules, without a window: the settings, the actions, the record,
// the six fields of the event time, the countdown and its timers, which run only while
// something waits for them. The window, the tray icon, the notification, the command line and
// a later start of the program are its views: they call its functions and follow its signals.
//
// The session ties together parts of one job each, which know nothing of one another:
//   FieldInput           the six fields and the user's entries in them    session/FieldInput
//   HeldStep             a step button held down, repeating               session/HeldStep
//   ArmedAction          the armed action: its countdown (countdown/Countdown), its warning
//                        (ActionWarning), keeping awake (KeepAwake), its record lines, its
//                        trigger (ActionTrigger) and the alarm that wakes the computer for it
//                        (ActionWake)                                     session/ArmedAction
//   CommandRunner        the action's command run, and how it ended       session/CommandRunner
//   ExportWriter         the record written into export files             files/ExportWriter
//   ExecutedActionsRecord, Settings, ActionList, TextTables               files/, texts/
//
// Where each behaviour of the session itself lives, in session/:
//   Session.cpp          start-up, the information list (and the outcomes it announces), the
//                        value display
//   StartUpFiles.cpp     reading the settings and commands files at start-up, and telling
//                        what the readers found: which becomes a box and which a line
//   Input.cpp            the fields, the step buttons, the loop time and its display
//   Arming.cpp           Start, Validate, Reset, the action box, aiming at an event or refusing
//   ProgramChoice.cpp    Start's choice of a program's end, and the program chosen
//   Tick.cpp             the timers: the ticks that something waits for (hiding the window, a
//                        held step, the loop display, the focus deadline, the countdown's
//                        display), the armed action's moments on the clock (its warning, the
//                        line a second before, its event), an overdue event, waking from sleep,
//                        a clock that was set
//   Retargeting.cpp      Cancel and Postpone, stopping, following a change of the time zone
//   Requests.cpp         what a later start or a command line asks: --at, --in, --status...
//   Schedule.cpp         a weekly schedule: each occurrence armed after the one before, kept in
//                        the settings and armed again at start-up, a missed one warned or skipped
//   ActionRun.cpp        running the action and telling its end, export files, closing
//   Help.cpp, Language.cpp  the Help and language buttons
class Session final : public QObject {
    Q_OBJECT
public:
    Session(Platform &platform, const QString &workingFolder, QObject *parent = nullptr);

    // Start-up: folders, leftovers, the commands and settings files, the fields from the clock.
    void initialise();
    // The window is shown for the first time: the texts of the language, the export clean-up.
    void firstShown();

    // Whether the window is out of sight (hidden or minimized), or there is none: the value
    // display then needs no steps but coarse ones, for the tray's time left.
    void setWindowAway(bool away);

    // The six fields and the entries in them, as FieldInput tells. Whatever reads the fields
    // judges an entry still open first.
    void beginFieldEntry(Field field);
    void editField(Field field, const QString &text);
    void finishFieldEntry(Field field);
    const FieldTexts &fields() const;
    // Types the time into the six fields, each entry judged as a typed one is.
    void typeEventTime(const LocalTime &time);
    // From now: the fields hold a duration that Start and Validate count from their press, as
    // --in counts; the fields turn what they showed into the other meaning.
    void setFromNow(bool fromNow);
    bool fromNow() const;
    // Whether the field takes part in what the fields mean: a duration leaves year and month out.
    bool isFieldUsed(Field field) const;
    // What the clock will show once the seconds have passed from now.
    LocalTime timeAfter(qint64 seconds);

    // The step buttons: a field's "+" or "-" or the loop time's, and the Loop button, which
    // shows the loop time for a while. A step button held down repeats until it is let go.
    void step(const Step &step);
    void pressStep(const Step &step);
    void releaseStep();
    void showLoopTime();

    void validate();
    // Reset: the fields back to the clock, and a running countdown stopped, which the user is
    // asked about first.
    void reset();
    // The warning's Cancel and the tray's Stop: the countdown stops, the fields keep their time.
    // Returns the line that says so, empty when nothing was armed.
    QString cancel();
    // What the action box shows: an item chosen from the list, or text typed over it. Start
    // counts what it shows, not an item still selected behind typed text.
    void setActionText(const QString &text);
    const QString &actionText() const { return m_actionText; }
    // Arms the action the box shows; text of no item of its own arms nothing. Returns what
    // says why nothing was armed, empty when it was.
    QString start();
    // An item was chosen from the action list; the directory item opens the working folder.
    void chooseAction(const QString &itemText);
    // What Start arms the action for: the time in the fields (the default), the end of the
    // program chosen, or every week on chosen days.
    void setArmingChoice(ArmingChoice choice);
    ArmingChoice armingChoice() const { return m_armingChoice; }
    // The program whose end Start waits for: a process by its id and name, or every process of
    // a name. None until one is chosen.
    void chooseProgram(const WatchedProgram &program);
    const std::optional<WatchedProgram> &chosenProgram() const { return m_chosenProgram; }
    // The chosen program as the window names it: "firefox (PID 4242)", "every program named
    // firefox"; empty when none is chosen.
    QString chosenProgramText() const;
    // The user's programs that run now, which Start could wait for.
    QList<RunningProgram> runningPrograms();
    // Arms the action the box shows for the schedule's next occurrence, and after each occurrence
    // ran, was cancelled or skipped, for the one after it. Returns why nothing was armed, empty
    // when it was.
    QString startSchedule(const WeeklySchedule &schedule);
    // The warning's Cancel: an occurrence of a schedule this time only, any other action as
    // cancel() stops it.
    void cancelThisTime();
    // Leaves out the schedule's occurrence armed now and arms the next; returns the line that
    // says so, empty when no schedule is armed.
    QString skipOccurrence();
    // With every week chosen, the days (bit 0 Monday) and the time of day of the fields.
    // Day 0 is Monday, 6 Sunday.
    void setScheduleDay(int day, bool chosen);
    unsigned scheduleDays() const { return m_scheduleDays; }
    // Whether Vantorel starts in this folder with the desktop, so that its schedule is armed at
    // login.
    bool startsWithDesktop();
    void setStartWithDesktop(bool on);

    // What a start of the program asks: the event time into the fields as if typed, the action
    // by its exact name, Start. An action this session lacks refuses the whole request.
    RequestOutcome applyRequest(const StartRequest &request);
    // What a command line asks of the countdown, or of the action's command while it runs,
    // from outside the window. The answer to Status is the report's JSON text.
    RequestOutcome control(ControlCommand command);
    // What is armed or runs now.
    StatusReport status();
    void setHideWhenActive(bool hide);
    // Whether the computer is woken from sleep for an action armed at a time: the window's check
    // box and --wake. It holds for the action armed already, too.
    void setWakeForAction(bool wake);
    bool wakeForAction() const { return m_armed->wake(); }
    void toggleLanguage();
    void openHelp();
    // Whether the user lets the program end now: ending drops an armed action, so the user
    // is asked first while one is armed.
    bool mayEnd();
    // An end that cannot wait for the answer: a question still open goes, answered No.
    void withdrawQuestion();
    // The close box's steps: settings, closing lines, export file. The countdown ends unrun.
    void closingSteps(QPoint framePosition);

    // Moves the armed event ten minutes on. Returns the line that says so, empty when nothing
    // was armed or the armed time no longer exists.
    QString postpone();
    // Seconds from the clock now to the armed event, never below 0.
    qint64 secondsLeft();
    // The armed event as "2024-03-05 15:30:00".
    QString armedEventText() const;
    // A text naming the armed action (%1) and its event's date (%2) and time of day (%3), with
    // any further values after them, all put in at once.
    template <typename... More> QString armedText(Msg entry, const More &...more) const {
        return m_armed->armedText(entry, more...);
    }
    // The warning the window shows with its Cancel and Postpone, while no notification does;
    // empty when there is none.
    const QString &windowWarning() const;

    // Adds one numbered line to the information list.
    void AddInfoLine(const QString &text);
    // Adds the line that tells the outcome of what the user or the countdown did (armed,
    // refused, an input error, stopped, ran, failed, the warning), which assistive technology
    // speaks as it comes.
    void reportOutcome(const QString &text);

    const TextTables &texts() const { return m_texts; }
    const SettingsValues &settings() const { return m_settings.values; }
    const CountdownState &countdown() const { return m_armed->countdown().state(); }
    const ArmedAction &armedAction() const { return *m_armed; }
    const ExecutedActionsRecord &record() const { return m_record; }

    // What another program of this folder needs to go on with this run: the record, the action
    // box and the armed action (its event to the second, its warning).
    QByteArray handOverState() const;
    // Goes on, after initialise(), with the run another program of this folder handed over: its
    // record comes before this run's lines, its armed action stays armed. False when the bytes
    // hold no such run.
    bool takeOver(const QByteArray &handedOver);
    // Adds a line to the record, at the time now.
    void recordLine(const QString &line);
    // Whether a command the action started still runs.
    bool commandRunning();
    // Whether the armed action ends the desktop session, which ends with the display anyway.
    bool armedActionEndsTheDesktopSession() const;
    const Paths &paths() const { return m_paths; }
    // The items of the action box: the actions, the separator, the directory item.
    const QStringList &actionItems() const { return m_actionItems; }
    // The title and the value of the Status box's display.
    const QString &valueTitle() const { return m_valueTitle; }
    const QString &valueText() const { return m_valueText; }

Q_SIGNALS:
    void infoLineAdded(const QString &line);
    // An outcome's line, without its number, right after it was added.
    void outcomeReported(const QString &text);
    void fieldsChanged();
    // The fields changed between a date and time and a duration from now.
    void fromNowChanged();
    // Start arms for another moment: the time, a program's end, or every week.
    void armingChoiceChanged();
    // Another program was chosen to wait for.
    void programChosen();
    void valueDisplayChanged();
    void languageChanged();
    void hideWhenActiveChanged();
    // A step button changed its field or the loop time.
    void stepped(const Step &step);
    // Five seconds after the last key typed into a field, its entry was judged: the focus goes
    // on to Start if the field still has it.
    void focusDeadlineReached(Field field);
    // The hide countdown ran out: hide the window, or minimize it.
    void windowAwayRequested(bool hide);
    void countdownChanged();
    // A request put other text into the action box.
    void actionTextChanged();
    // The warning could not be shown as a notification: the window, and the tray where there
    // is one, bring it instead.
    void warningWithoutNotification(const QString &summary, const QString &body);
    void windowWarningChanged();
    void scheduleDaysChanged();
    void startWithDesktopChanged();
    // The user clicked the warning's notification: the window is wanted.
    void windowWanted();
    // Closing could not write the settings or the record; the lines say which and why. The
    // list that shows them is about to vanish.
    void closingFailed(const QString &lines);
    void wakeForActionChanged();

private:
    // Each reads its file and tells what it found; a folder already reported gets no box.
    void readSettingsFile(bool folderReported);
    void readCommandsFile(bool folderReported);
    QString nowText() const;
    void showMessageBox(const QString &text, Platform::BoxIcon icon);
    // Asks about the armed action; the question goes away unanswered (false) once the
    // countdown ends meanwhile.
    bool askAboutTheArmedAction(Msg question);
    void setValueDisplay(const QString &title, const QString &value);
    void setValueText(const QString &value);
    // Selects the texts of the current language for every table; the views follow.
    void applyLanguage();

    void fillFieldsFromClock();
    // The fields show the date and time, leaving a duration from now first.
    void setFields(const FieldTexts &fields);
    void leaveFromNow();
    void endOpenEntry();

    void displayLoopTime(const QString &title);
    void revertLoopDisplay();
    void ShowRemainingValue();
    MeasuredEvent EventDistance();
    // Adds the line that tells why the event cannot be aimed at, if it cannot, and returns it.
    QString refuseUnreachableEvent(const MeasuredEvent &event);

    // The item of the action box that the box shows, none for text of no item.
    std::optional<QString> shownItem() const;
    // Arms the item for the event the fields show, or for exactly the delay from now (the
    // fields' own with From now): the fields cannot tell the two passes of a repeated hour apart.
    QString arm(const std::optional<QString> &item,
                std::optional<qint64> delaySeconds = std::nullopt);
    // Arms the item for the end of the program, with a warning's time between.
    QString armAfterProgram(const std::optional<QString> &item, WatchedProgram program);
    // Start with a program's end chosen: arms for the program chosen, or says that none is.
    QString startAfterChosenProgram();
    // Validate with a program's end chosen: whether the program chosen runs.
    void validateChosenProgram();
    // The refusal of an item that is no action, empty for an action.
    QString refuseNoAction(const std::optional<QString> &item);
    void followProgramEnd(const ProcessWatcher::Ending &ending);
    // The action is aimed the wait ahead, and the warning comes at once with the line.
    void warnAhead(const QString &line, int wait);
    // A duration counts elapsed time; a time of the clock follows the clock.
    void aimAt(const MeasuredEvent &event, bool duration = false);
    // The event passed unseen: the action is aimed a warning's time ahead, and the warning
    // comes at once, saying why.
    void warnOverdue(Msg why);
    // The armed date and time were entered in the zone the computer has left: the action
    // follows them into the new one.
    void followZoneChange();
    // The clock was set while a duration counts: its event keeps its distance, at another time.
    void followClockSetting();
    // Stops the countdown; returns the line the record got, empty when nothing was running.
    QString stopCountdown();
    QString armSchedule(const std::optional<QString> &item, const WeeklySchedule &schedule);
    // What Start arms for changes with what was armed, which the list tells already.
    void changeArmingChoice(ArmingChoice choice);
    // Arms the action for the schedule's occurrence at the moment, and keeps it in the settings.
    void armOccurrence(const QString &action, const WeeklySchedule &schedule, qint64 moment);
    // The occurrence after the one the trigger armed, none for a trigger of no schedule.
    std::optional<qint64> occurrenceAfter(const ActionTrigger &trigger);
    // Kept in the settings file at once, so that a command ending the computer's session leaves
    // it behind.
    void keepSchedule(const std::optional<KeptSchedule> &kept);
    // At start-up: the schedule of the settings armed again, one that passed meanwhile warned or
    // skipped.
    void armKeptSchedule();
    // Woken from sleep: an occurrence slept through by longer than its warning is skipped, never
    // run unannounced; one slept through by less is warned of as any overdue action.
    void skipOccurrenceSleptThrough();
    // A schedule that is armed ends, as the list and the record say; returns their line, empty
    // when none was armed.
    QString endSchedule();
    // The entry with the action (%1), the schedule's days (%2) and time of day (%3) put in.
    QString scheduleText(Msg entry, const QString &action, const WeeklySchedule &schedule) const;
    // Validate with Every week: the distance to the next occurrence of the days and the time of
    // the fields; an armed action stays as it is.
    void validateSchedule();
    // Runs the armed action's command, as ExecuteAction asks.
    void runArmedAction();
    // The timers. Ticks come, on the grid of 250 ms, only for what waits for one; a box that
    // a tick sets off gets the ticks after it in its event loop. Timers go on while a message
    // box or question waits.
    void runTick(int tick);
    void onTickTimer();
    // The ticks that have passed on the grid of the timer that waits for a later one, which
    // the countdown's count of ticks then catches up with.
    int tickNow();
    std::optional<int> nextDueTick() const;
    int displayStepTick() const;
    void scheduleTicks();
    // The armed action's next moment on the clock: its warning, the line a second before its
    // event, the event. A clock that was set or a zone that changed are followed at once.
    void followTheClock();
    void followClockChange();
    void scheduleMoment();
    void scheduleTimers();
    void announceExecution();
    void runHideCountdownTick();
    // Whether a hidden window can come back by the tray's icon; the list says once when not.
    bool trayBringsTheWindowBack();
    void runCountdownStep();
    void ExecuteAction();
    // Lists the system's own actions that it offers and the commands file does not name, each
    // missing one with a line that says why.
    void enterSystemActions();
    void takeSystemAction(Platform::SystemAction action, const QString &name);
    // Stops the action's commands that still run; returns the line that says so, empty when
    // none ran.
    QString stopRunningCommands();
    // Returns the line that says the file could not be written, empty when it was.
    QString writeExportFile();

    Platform &m_platform;
    const Paths m_paths;
    TextTables m_texts;
    Settings m_settings;
    ActionList m_actions;
    // The actions of the list that the system takes, not the shell.
    QStringList m_systemActions;
    QStringList m_actionItems;
    QString m_actionText;
    ArmingChoice m_armingChoice = ArmingChoice::AtTime;
    std::optional<WatchedProgram> m_chosenProgram;
    ExecutedActionsRecord m_record;
    FieldInput *m_fieldInput;
    HeldStep m_heldStep;
    // The value display shows the loop time instead of the remaining seconds until this tick.
    struct LoopDisplay {
        bool shown = false;
        std::optional<int> revertTick;
    };
    static constexpr int LoopDisplayTicks = 3 * TicksPerSecond / 2;
    LoopDisplay m_loopDisplay;
    ArmedAction *m_armed;
    CommandRunner *m_commands;
    ExportWriter m_exports;
    QString m_valueTitle;
    QString m_valueText;
    int m_lineCounter = 0;
    // Message boxes and questions open now: the window stays in sight under them.
    int m_boxesOpen = 0;
    bool m_toldWithoutTray = false;
    unsigned m_scheduleDays = WeeklySchedule::EveryDay;
    bool m_windowAway = false;
    // The tick the tick timer is set for, and the tick of the value display's last step.
    int m_aimedTick = 0;
    int m_lastStepTick = 0;
    std::unique_ptr<OneShotTimer> m_tickTimer;
    std::unique_ptr<OneShotTimer> m_momentTimer;
};
