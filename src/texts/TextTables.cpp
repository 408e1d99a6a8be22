// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/TextTables.h"

#include <QStringView>

#include <cstddef>

namespace {

// Each entry carries its key, so that the check below catches an entry out of its place.
template <typename Key> struct KeyedText {
    Key key;
    QStringView english;
    QStringView german;
};

template <typename Key, std::size_t Count>
constexpr bool InKeyOrder(const std::array<KeyedText<Key>, Count> &table) {
    for (std::size_t index = 0; index < Count; ++index) {
        if (static_cast<std::size_t>(table[index].key) != index) {
            return false;
        }
    }
    return true;
}

// Many entries are pieces that callers join with values or other entries, so the
// blanks at their ends are part of the text. Spelling slips are kept on purpose.
constexpr std::array<KeyedText<Msg>, MessageCount> Messages{{
    {Msg::LoopTimeTitle, u"Loop Time [sec]", u"Schleifenzeit [sec]"},
    {Msg::InputErrorInBox, u"Input error in box: ", u"Eingabefehler im Feld: "},
    {Msg::InputStringWas, u". The input string was: ", u". Die eingegebene Zeichenkette war: "},
    {Msg::RepeatInput, u". Please repeat the input.", u". Bitte geben Sie die Zahl erneut ein."},
    {Msg::NumberTooSmall, u". The input number was too small: ",
     u". Die eingegebene Zahl war zu klein: "},
    {Msg::NumberTooBig, u". The input number was too big: ",
     u". Die eingegebene Zahl war zu groß: "},
    {Msg::ValidatePressed, u"The 'Validate' button was pressed.",
     u"Der 'Prüfen' Button wurde gedrückt."},
    {Msg::StartPressed, u"The 'Start' button was pressed.", u"Der 'Start' Button wurde gedrückt."},
    {Msg::ResetPressed, u"The 'Reset' button was pressed.", u"Der 'Reset' Button wurde gedrückt."},
    {Msg::HelpPressed, u"The 'Help' button was pressed.", u"Der 'Hilfe' Button wurde gedrückt."},
    {Msg::LanguagePressed, u"The 'Language' button was pressed. ",
     u"Der 'Sprache' Button wurde gedrückt. "},
    {Msg::LoopPressed, u"The 'Loop' button was pressed.", u"Der 'Schleife' Button wurde gedrückt."},
    {Msg::InputOk, u"The user input data are OK. The event date lies in the future.",
     u"Die Benutzereingaben sind in Ordnung. Das Ereignis liegt in der Zukunft."},
    {Msg::DistanceFromEvent, u"Distance from Event: ", u"Abstand vom Ereignis: "},
    {Msg::DistanceUnits, u"Years - Months - Days; Hours : Minutes : Seconds",
     u"[Jahre - Monate - Tage; Stunden : Minuten : Sekunden]"},
    {Msg::EventInPast, u"Error. The event date lies in the past. Please revise your input.",
     u"Fehler. Das Ereignis liegt in der Vergangenheit. Bitte überarbeiten Sie Ihre Eingabe."},
    {Msg::SelectedUserAction, u"Selected user action: ", u"Gewählte Benutzeraktion: "},
    {Msg::Seconds, u" seconds", u" Sekunden"},
    {Msg::Minutes, u" minutes", u" Minuten"},
    {Msg::Hours, u" hours", u" Stunden"},
    {Msg::SecondsUntilHiding, u" seconds until minimizing/hiding the Vantorel window",
     u" Sekunden bis zum Verkleinern/Verstecken des Vantorel Fensters"},
#ifdef Q_OS_WIN
    {Msg::SettingsOpenFailed,
     u"Attention, the settings-file could not be opened. A new one will be created now. The "
     u"Windows error code was: ",
     u"Achtung, die Settings-Datei konnte nicht geöffnet werden. Es wird jetzt eine neue Datei "
     u"erzeugt. Der Windows Fehlercode war: "},
#else
    {Msg::SettingsOpenFailed,
     u"Attention, the settings-file could not be opened. A new one will be created now. The "
     u"error code was: ",
     u"Achtung, die Settings-Datei konnte nicht geöffnet werden. Es wird jetzt eine neue Datei "
     u"erzeugt. Der Fehlercode war: "},
#endif
    {Msg::CommandsOpenFailed,
     u"Attention, the commands-file could not be opened. A new one will be created now. The "
     u"error code was: ",
     u"Achtung, die Befehle-Datei konnte nicht geöffnet werden. Es wird jetzt eine neue "
     u"Befehle-Datei erzeugt. Der Fehlercode war: "},
    {Msg::NoSeparator,
     u"Error in the commands file detected. No # separator (between the command and its name) "
     u"was found.",
     u"Fehler in der Befehle-Datei detektiert. Es wurde kein Separator # (zwischen dem Befehl und "
     u"seinem Namen) gefunden."},
    {Msg::NoCommandBeforeSeparator,
     u"Error in the commands file detected. No command name was found before the separator #.",
     u"Fehler in der Befehle-Datei detektiert. Es wurde kein Befehlsname vor dem Separator # "
     u"gefunden."},
    {Msg::NoNameBehindSeparator,
     u"Error in the commands file detected. No command string was found behind the separator #.",
     u"Fehler in der Befehle-Datei detektiert. Es wurde kein Befehlsname hinter dem Separator # "
     u"gefunden."},
    {Msg::SelectedAction, u"Selected Action: ", u"Ausgewählte Aktion: "},
    {Msg::UserInputActionTime, u"User Input Action Time: ",
     u"Vom Benutzer eingegebene Aktionszeit: "},
    {Msg::ExecutedAction, u"Executed Action: ", u"Ausgeführte Aktion: "},
    {Msg::CouldNotDelete,
     u"Attention, the following file could not be deleted within the _Exports sub-directoty: ",
     u"Achtung, die folgende Datei im _Exports Unterverzeichnis konnte nicht gelöscht werden: "},
#ifdef Q_OS_WIN
    {Msg::ErrorCodeWas, u"The published Windows error code was: ",
     u"Der ausgegebene Windows Fehlercode war: "},
#else
    {Msg::ErrorCodeWas, u"The published error code was: ", u"Der ausgegebene Fehlercode war: "},
#endif
    {Msg::OutdatedExportsCleared, u"The following number of outdated export files was cleared: ",
     u"Die folgende Anzahl an veralteten Export Dateien wurde gelöscht: "},
    {Msg::LanguageFromNow, u"The applicable language is from now: ",
     u"Die Ausgabesprache is von nun an: "},
    {Msg::CheckmarkSet, u"The checkbox was cliced. The checkmark is set now.",
     u"Die Checkbox wurde angeklick. Das Häkchen ist jetzt gesetzt."},
    {Msg::CheckmarkNotSet, u"The checkbox was cliced. The checkmark is not set.",
     u"Die Checkbox wurde angeklick. Das Häkchen ist nicht gesetzt."},
    {Msg::SettingsRead, u"The settings-file was successfully opened and read.",
     u"Die Settings-Datei wurde erfolgreich geöffnet und gelesen. "},
    {Msg::CommandsRead, u"The commands-file was successfully opened and read.",
     u"Die Befehle-Datei wurde erfolgreich geöffnet und gelesen. "},
    {Msg::Invisible, u"Invisible", u"Unsichtbar"},
    // %1 stands for the path of the help document that could not be opened.
    {Msg::HelpOpenFailed,
     u"The attempt to open the Help.pdf file was not successful. Please navigate with your file "
     u"browser to the %1 file and open it with your default PDF application.",
     u"Der Versuch, die Help.pdf-Datei zu öffnen, war nicht erfolgreich. Bitte navigieren Sie mit "
     u"Ihrem Dateibrowser zur Datei %1 und öffnen Sie sie mit Ihrem Standard-PDF-Editor."},
    {Msg::WasStopped, u" was stopped.", u" wurde gestoppt."},
    {Msg::ApplicationStart, u"Start of the Vantorel application.",
     u"Start der Vantorel Anwendung."},
    {Msg::ManualTermination, u"Manual termination of the Vantorel application.",
     u"Manuelles Schließen der Vantorel Anwendung."},
    {Msg::NoActionStarted, u"No action was started while the Vantorel was running.",
     u"Es wurde keine Aktion gestartet während der Vantorel lief."},
    {Msg::SeparatorItem, u"------------------------------", u"------------------------------"},
    {Msg::DirectoryItem, u"Open Vantorel Directory", u"Öffne das Vantorel Verzeichnis"},
    {Msg::NotAnActionBefore, u"Attention, please select one of the shutdown actions. ",
     u"Achtung, bitte wählen sie eine der Shutdow Aktionen. "},
    {Msg::NotAnActionAfter, u" is not a shutdown action.", u" ist keine Shutdown Aktion."},
    {Msg::Unused, u"", u""},
    {Msg::EventTimeSkipped,
     u"Error. This time does not exist that day because the clocks go forward. Please revise "
     u"your input.",
     u"Fehler. Diese Uhrzeit gibt es an dem Tag nicht, weil die Uhr vorgestellt wird. Bitte "
     u"überarbeiten Sie Ihre Eingabe."},
    {Msg::FileNotWritten, u"Attention, the following file could not be written: ",
     u"Achtung, die folgende Datei konnte nicht geschrieben werden: "},
    // %1 stands for the number of the line in the file.
    {Msg::NulInCommandLine,
     u"Error in the commands file: line %1 contains a NUL character and was skipped.",
     u"Fehler in der Befehle-Datei: Zeile %1 enthält ein NUL-Zeichen und wurde übersprungen."},
    // %1 stands for the folder, %2 for the error number with its explanation.
    {Msg::FolderUnusable,
     u"Attention, the folder %1 cannot be created or written to, so nothing can be saved in it. "
     u"The error code was: %2",
     u"Achtung, der Ordner %1 kann nicht angelegt oder beschrieben werden, daher kann darin nichts "
     u"gespeichert werden. Der Fehlercode war: %2"},
    {Msg::CommandEnded, u"The executed command ended with the exit status %1.",
     u"Der ausgeführte Befehl endete mit dem Rückgabewert %1."},
    {Msg::CommandKilled, u"The executed command was ended by a signal.",
     u"Der ausgeführte Befehl wurde durch ein Signal beendet."},
    {Msg::CommandErrorLine, u" Its first error line: %1", u" Seine erste Fehlerzeile: %1"},
    {Msg::CommandLeftRunning,
     u"The executed command was still running when Vantorel closed, and keeps running: %1",
     u"Der ausgeführte Befehl lief noch, als Vantorel beendet wurde, und läuft weiter: %1"},
    {Msg::WarningSummary, u"Vantorel: an action will run soon",
     u"Vantorel: Gleich wird eine Aktion ausgeführt"},
    // %1 stands for the action, %2 for its date, %3 for its time of day, %4 for the time left.
    {Msg::WarningBody, u"%1 will run in %4 (on %2 at %3).",
     u"%1 wird in %4 ausgeführt (am %2 um %3)."},
    {Msg::CancelButton, u"Cancel", u"Abbrechen"},
    {Msg::PostponeButton, u"Postpone 10 minutes", u"10 Minuten verschieben"},
    {Msg::Postponed, u"Postponed by 10 minutes: %1 will now run on %2 at %3.",
     u"Um 10 Minuten verschoben: %1 wird jetzt am %2 um %3 ausgeführt."},
    {Msg::KeepAwakeReason, u"%1 will run on %2 at %3", u"%1 wird am %2 um %3 ausgeführt"},
    {Msg::KeepAwakeFailed,
     u"Attention, Vantorel cannot keep the computer awake: it may go to sleep before the action "
     u"runs.",
     u"Achtung, Vantorel kann den Rechner nicht wach halten: Er kann vor der Aktion in den "
     u"Ruhezustand gehen."},
    {Msg::TrayShow, u"Show Vantorel", u"Vantorel anzeigen"},
    {Msg::TrayStop, u"Stop countdown", u"Countdown stoppen"},
    {Msg::TrayQuit, u"Quit", u"Beenden"},
    // %1 stands for the action, %2 for its date, %3 for its time of day, %4 for the time left.
    {Msg::TrayArmed, u"%1 on %2 at %3, %4 left", u"%1 am %2 um %3, noch %4"},
    {Msg::TrayIdle, u"Vantorel: no action scheduled", u"Vantorel: keine Aktion geplant"},
    {Msg::CommandsNotRead,
     u"Attention, the commands-file could not be read. It stays as it is, and only the "
     u"built-in action Shutdown can be chosen. The error code was: ",
     u"Achtung, die Befehle-Datei konnte nicht gelesen werden. Sie bleibt, wie sie ist, und nur "
     u"die eingebaute Aktion Shutdown steht zur Wahl. Der Fehlercode war: "},
    // %1 stands for the action, %2 for its date, %3 for its time of day.
    {Msg::NotRunAtClosing, u"%1, due on %2 at %3, did not run: Vantorel was closed before.",
     u"%1, fällig am %2 um %3, wurde nicht ausgeführt: Vantorel wurde vorher beendet."},
    // %1 stands for the action now in the box, %2 for the action of the running countdown.
    {Msg::ActionChangedWhileArmed,
     u"A later start selected %1. The countdown for %2 goes on unchanged; press Start to run %1 "
     u"instead.",
     u"Ein weiterer Start hat %1 gewählt. Der Countdown für %2 läuft unverändert weiter; drücken "
     u"Sie Start, um stattdessen %1 auszuführen."},
    {Msg::OneSecond, u"1 second", u"1 Sekunde"},
    // %1 stands for a count of seconds other than 1.
    {Msg::SecondsCount, u"%1 seconds", u"%1 Sekunden"},
    {Msg::NothingArmed, u"No action is scheduled.", u"Es ist keine Aktion geplant."},
    // %1 stands for the action name that a later start asked for.
    {Msg::NoSuchAction, u"There is no action %1 in this Vantorel's commands file.",
     u"In der Befehle-Datei dieses Vantorel gibt es keine Aktion %1."},
    // %1 stands for the date, %2 for its month and year, %3 for the month's number of days.
    {Msg::DayNotInMonth, u"Error. %1 is not a day: %2 has %3 days. Please revise your input.",
     u"Fehler. %1 ist kein Tag: Der %2 hat %3 Tage. Bitte überarbeiten Sie Ihre Eingabe."},
    // %1 stands for the action, %2 for its new date, %3 for its new time of day.
    {Msg::Moved, u"Moved: %1 will now run on %2 at %3.",
     u"Verlegt: %1 wird jetzt am %2 um %3 ausgeführt."},
    // %1 and %2 stand for the two places where the manual was looked for.
    {Msg::HelpMissing, u"The manual is missing: Vantorel looked for %1 and for %2.",
     u"Das Handbuch fehlt: Vantorel hat nach %1 und nach %2 gesucht."},
    // %1 stands for the action, %2 for its date, %3 for its time of day.
    {Msg::EndWhileArmed,
     u"%1 is to run on %2 at %3. If Vantorel ends now, it will not run. End Vantorel anyway?",
     u"%1 soll am %2 um %3 ausgeführt werden. Wenn Vantorel jetzt endet, geschieht das nicht. "
     u"Vantorel trotzdem beenden?"},
    // %1 stands for the action, %2 for its date, %3 for its time of day, %4 for the wait.
    {Msg::Overdue,
     u"The time of %1, on %2 at %3, passed while Vantorel could not act: it was stopped, or the "
     u"clock jumped. So that nothing happens unannounced, %1 now runs in %4, unless you cancel or "
     u"postpone it.",
     u"Der Zeitpunkt von %1, am %2 um %3, ist verstrichen, während Vantorel nicht handeln konnte: "
     u"Es war angehalten, oder die Uhr ist gesprungen. Damit nichts unangekündigt geschieht, wird "
     u"%1 jetzt in %4 ausgeführt, wenn Sie es nicht abbrechen oder verschieben."},
    {Msg::OverdueAfterSleep,
     u"The time of %1, on %2 at %3, passed while the computer slept. So that nothing happens "
     u"unannounced, %1 now runs in %4, unless you cancel or postpone it.",
     u"Der Zeitpunkt von %1, am %2 um %3, ist verstrichen, während der Rechner schlief. Damit "
     u"nichts unangekündigt geschieht, wird %1 jetzt in %4 ausgeführt, wenn Sie es nicht "
     u"abbrechen oder verschieben."},
    // %1 stands for the setting's name, %2 for the value used instead.
    {Msg::SettingUnreadable,
     u"The setting %1 in the settings file cannot be read; %2 is used instead.",
     u"Die Einstellung %1 in der Settings-Datei ist nicht lesbar; stattdessen gilt %2."},
    // %1 and %2 stand for the setting and its value, %3 and %4 for the ends of its range, %5 for
    // the value used instead.
    {Msg::SettingOutOfRange,
     u"The setting %1 = %2 in the settings file lies outside %3 to %4; %5 is used instead.",
     u"Die Einstellung %1 = %2 in der Settings-Datei liegt außerhalb von %3 bis %4; stattdessen "
     u"gilt %5."},
    // %1 and %2 stand for the zones left and entered, each with its offset.
    {Msg::ZoneChanged, u"The time zone changed from %1 to %2.",
     u"Die Zeitzone hat von %1 zu %2 gewechselt."},
    // %1 stands for the action, %2 for its date, %3 for its time of day, %4 for the wait.
    {Msg::OverdueAfterZoneChange,
     u"The time of %1, on %2 at %3, has passed in the new time zone. So that nothing happens "
     u"unannounced, %1 now runs in %4, unless you cancel or postpone it.",
     u"Der Zeitpunkt von %1, am %2 um %3, ist in der neuen Zeitzone schon verstrichen. Damit "
     u"nichts unangekündigt geschieht, wird %1 jetzt in %4 ausgeführt, wenn Sie es nicht "
     u"abbrechen oder verschieben."},
    // %1 stands for the line number.
    {Msg::SettingsLineUnreadable,
     u"Line %1 of the settings file holds no readable text and was left out.",
     u"Zeile %1 der Settings-Datei enthält keinen lesbaren Text und wurde ausgelassen."},
    // %1 stands for the value the field showed as it took the focus.
    {Msg::FieldShowed, u"It showed %1. Type a new value, or leave the field to keep it.",
     u"Es zeigte %1. Geben Sie einen neuen Wert ein, oder verlassen Sie das Feld, um ihn zu "
     u"behalten."},
    // %1 stands for the action, %2 for its date, %3 for its time of day.
    {Msg::ResetWhileArmed,
     u"%1 is to run on %2 at %3. Reset stops it and puts the current time into the fields. Reset "
     u"anyway?",
     u"%1 soll am %2 um %3 ausgeführt werden. Reset stoppt das und setzt die aktuelle Zeit in die "
     u"Felder. Trotzdem zurücksetzen?"},
    {Msg::MinimizedWithoutTray,
     u"This desktop has no tray to bring the window back from: it is minimized instead of hidden.",
     u"Diese Arbeitsoberfläche hat keinen Infobereich (Tray), aus dem das Fenster zurückkäme: Es "
     u"wird minimiert statt versteckt."},
    {Msg::NotificationShow, u"Show", u"Anzeigen"},
    // %1 stands for the system's reason.
    {Msg::CommandNotStarted, u"The command was not started, so the action did not run: %1",
     u"Der Befehl wurde nicht gestartet, die Aktion ist also nicht ausgeführt worden: %1"},
    // %1 stands for the date, %2 for the time of day.
    {Msg::EventToday, u"The event is today, %1, at %2.", u"Das Ereignis ist heute, %1, um %2."},
    {Msg::EventTomorrow, u"%2 has passed today: the event is tomorrow, %1, at %2.",
     u"%2 ist heute schon vorbei: Das Ereignis ist morgen, %1, um %2."},
    // %1 stands for the action, %2 for the date and %3 for the time of day it started.
    {Msg::ActionRunning, u"%1 is running (started on %2 at %3).",
     u"%1 läuft (gestartet am %2 um %3)."},
    // %1 stands for the command line.
    {Msg::RunningCommandStopped, u"The running command was stopped: %1",
     u"Der laufende Befehl wurde gestoppt: %1"},
    // %1 stands for what the system answered.
    {Msg::SuspendUnavailable,
     u"Suspend is not in the action list: the system does not let this user suspend the "
     u"computer (%1).",
     u"Suspend steht nicht in der Aktionsliste: Das System lässt diesen Benutzer den Rechner "
     u"nicht in den Bereitschaftsmodus versetzen (%1)."},
    // %1 stands for the reason.
    {Msg::LockUnavailable, u"Lock is not in the action list: %1.",
     u"Lock steht nicht in der Aktionsliste: %1."},
    // %1 stands for the action.
    {Msg::SystemActionAsked, u"%1 was asked of the system.", u"%1 wurde beim System angefordert."},
    // %1 stands for the action, %2 for the system's reason.
    {Msg::SystemActionFailed, u"%1 failed: %2", u"%1 ist fehlgeschlagen: %2"},
    // %1 stands for the action, %2 for its new date, %3 for its new time of day, %4 for the wait.
    {Msg::ClockSet,
     u"The clock was set to another time. %1 keeps the seconds it had left, as it counts a "
     u"duration: it now runs on %2 at %3, in %4.",
     u"Die Uhr wurde umgestellt. %1 behält die Sekunden, die ihm blieben, da es eine Dauer zählt: "
     u"Es wird jetzt am %2 um %3 ausgeführt, in %4."},
    // %1 stands for the zone's name as the computer gives it, %2 for the zone used, with its
    // offset.
    {Msg::ZoneUnreadable,
     u"The time zone \"%1\" of this computer cannot be read; Vantorel uses %2 instead.",
     u"Die Zeitzone „%1“ dieses Rechners ist nicht lesbar; Vantorel verwendet stattdessen %2."},
    // %1 stands for the settings file.
    {Msg::SettingsBigEndian,
     u"The settings file %1 is written in UTF-16 big-endian, which Vantorel cannot read. It is "
     u"replaced by a file with the default settings.",
     u"Die Settings-Datei %1 ist in UTF-16 Big-Endian geschrieben, das Vantorel nicht lesen kann. "
     u"Sie wird durch eine Datei mit den Standardeinstellungen ersetzt."},
    // %1 stands for the settings file.
    {Msg::SettingsLinesEndInCr,
     u"The lines of the settings file %1 end in a carriage return alone (CR), which Vantorel does "
     u"not take for the end of a line. The settings it could not read keep their defaults, and "
     u"closing writes the file anew with the settings in use.",
     u"Die Zeilen der Settings-Datei %1 enden mit einem bloßen Wagenrücklauf (CR), den Vantorel "
     u"nicht als Zeilenende nimmt. Die Einstellungen, die es nicht lesen konnte, behalten ihre "
     u"Standardwerte, und beim Beenden wird die Datei mit den geltenden Einstellungen neu "
     u"geschrieben."},
    {Msg::FromNow, u"From now", u"Ab jetzt"},
    {Msg::FromNowToolTip,
     u"Makes the fields a duration from now: days, hours, minutes and seconds (year and month are "
     u"not used)",
     u"Macht die Felder zu einer Dauer ab jetzt: Tage, Stunden, Minuten und Sekunden (Jahr und "
     u"Monat werden nicht benutzt)"},
    {Msg::FieldsHoldDuration,
     u"From now: the fields hold a duration in days, hours, minutes and seconds, which Start "
     u"counts from the moment it is pressed.",
     u"Ab jetzt: Die Felder enthalten eine Dauer in Tagen, Stunden, Minuten und Sekunden, die "
     u"Start vom Moment des Drückens an zählt."},
    {Msg::FieldsHoldDateTime, u"The fields hold the date and time of the event again.",
     u"Die Felder enthalten wieder Datum und Uhrzeit des Ereignisses."},
    {Msg::DurationIsZero, u"The duration from now is zero. Please enter at least one second.",
     u"Die Dauer ab jetzt ist null. Bitte geben Sie mindestens eine Sekunde ein."},
    // %1 stands for the action, %2 for its date, %3 for its time of day, %4 for the command that
    // stops it.
    {Msg::RunsWithoutWindow,
     u"%1 will run on %2 at %3. Vantorel waits for it without a window; \"%4\" stops it.",
     u"%1 wird am %2 um %3 ausgeführt. Vantorel wartet ohne Fenster darauf; \"%4\" bricht es "
     u"ab."},
    // %1 stands for the action, %2 for its date, %3 for its time of day.
    {Msg::DisplayGone, u"The display went away; %1 still runs on %2 at %3, without a window.",
     u"Die Anzeige ist weggefallen; %1 wird trotzdem am %2 um %3 ausgeführt, ohne Fenster."},
    {Msg::WarningNotShown, u"The warning has come; no desktop notification could show it.",
     u"Die Warnung ist gekommen; keine Desktop-Benachrichtigung konnte sie zeigen."},
    // %1 stands for the action, %2 for the program, as "firefox (PID 4242)".
    {Msg::ProgramArmed, u"%1 will run when %2 ends, after a warning.",
     u"%1 wird ausgeführt, wenn %2 endet, nach einer Warnung."},
    // %1 stands for the action, %2 for the program.
    {Msg::ProgramWaits, u"%1 when %2 ends", u"%1, wenn %2 endet"},
    // %1 stands for the program, %2 for the time it ended, %3 for ", exit status 0" or nothing,
    // %4 for the action, %5 for the wait.
    {Msg::ProgramEnded, u"%1 ended at %2%3. %4 now runs in %5, unless you cancel or postpone it.",
     u"%1 hat um %2 geendet%3. %4 wird jetzt in %5 ausgeführt, wenn Sie es nicht abbrechen "
     u"oder verschieben."},
    // %1 stands for the exit status.
    {Msg::ExitStatusPart, u", exit status %1", u", Rückgabewert %1"},
    // %1 stands for the action, %2 for the program.
    {Msg::NothingToPostpone, u"There is nothing to postpone yet: %1 waits for %2 to end.",
     u"Es gibt noch nichts zu verschieben: %1 wartet darauf, dass %2 endet."},
    // %1 stands for the process id or the program's name.
    {Msg::ProgramNotFound, u"No running program matches %1.",
     u"Kein laufendes Programm passt zu %1."},
    // %1 stands for the action, %2 for the program, %3 for the command that stops it.
    {Msg::ProgramWaitsWithoutWindow,
     u"%1 will run when %2 ends, after a warning. Vantorel waits for it without a window; \"%3\" "
     u"stops it.",
     u"%1 wird ausgeführt, wenn %2 endet, nach einer Warnung. Vantorel wartet ohne Fenster "
     u"darauf; \"%3\" bricht es ab."},
    {Msg::WakeCheckBox, u"Wake the computer for this", u"Computer dafür aufwecken"},
    {Msg::WakeToolTip,
     u"Sets the system's alarm clock to wake the computer from sleep before the warning, and keeps "
     u"it awake until the action.",
     u"Stellt den Weckalarm des Systems, damit der Rechner vor der Warnung aus dem Ruhezustand "
     u"aufwacht, und hält ihn bis zur Aktion wach."},
    // %1 stands for the action.
    {Msg::WakeNoPermission,
     u"Attention, the computer cannot be woken for %1: Vantorel may not set the system's alarm "
     u"clock (its helper vantorel-wake lacks the capability cap_wake_alarm). %1 stays armed and "
     u"runs if the computer is awake at its time.",
     u"Achtung, der Rechner kann für %1 nicht aufgeweckt werden: Vantorel darf den Weckalarm des "
     u"Systems nicht stellen (seinem Helfer vantorel-wake fehlt die Fähigkeit cap_wake_alarm). %1 "
     u"bleibt gestartet und wird ausgeführt, wenn der Rechner zu seiner Zeit wach ist."},
    // %1 stands for the action.
    {Msg::WakeNoClock,
     u"Attention, the computer cannot be woken for %1: it has no real-time clock that can wake it "
     u"from sleep. %1 stays armed and runs if the computer is awake at its time.",
     u"Achtung, der Rechner kann für %1 nicht aufgeweckt werden: Er hat keine Echtzeituhr, die ihn "
     u"aus dem Ruhezustand wecken kann. %1 bleibt gestartet und wird ausgeführt, wenn der Rechner "
     u"zu seiner Zeit wach ist."},
    // %1 stands for the action.
    {Msg::WakeTimersOff,
     u"Attention, the computer may not be woken for %1: the power plan turns wake timers off "
     u"(Allow wake timers). %1 stays armed and runs if the computer is awake at its time.",
     u"Achtung, der Rechner wird für %1 vielleicht nicht aufgeweckt: Der Energiesparplan schaltet "
     u"Zeitgeber zur Aktivierung aus. %1 bleibt gestartet und wird ausgeführt, wenn der Rechner zu "
     u"seiner Zeit wach ist."},
    // %1 stands for the action, %2 for the system's reason.
    {Msg::WakeFailed,
     u"Attention, the computer cannot be woken for %1: the system refused the alarm (%2). %1 stays "
     u"armed and runs if the computer is awake at its time.",
     u"Achtung, der Rechner kann für %1 nicht aufgeweckt werden: Das System hat den Weckalarm "
     u"abgelehnt (%2). %1 bleibt gestartet und wird ausgeführt, wenn der Rechner zu seiner Zeit "
     u"wach ist."},
    // %1 stands for the action, %2 and %3 for its date and time.
    {Msg::WokenForAction, u"The computer was woken for %1, which runs on %2 at %3.",
     u"Der Rechner wurde für %1 aufgeweckt, das am %2 um %3 ausgeführt wird."},
    // %1 and %2 stand for the date and time of the wake.
    {Msg::WakeSetFor, u"The computer will be woken on %1 at %2.",
     u"Der Rechner wird am %1 um %2 aufgeweckt."},
    {Msg::WakeNotSet, u"The computer cannot be woken for it.",
     u"Der Rechner kann dafür nicht aufgeweckt werden."},
    {Msg::ArmAtTime, u"At the time", u"Zum Zeitpunkt"},
    {Msg::ArmWhenProgramEnds, u"When a program ends", u"Wenn ein Programm endet"},
    {Msg::ArmingChoiceName, u"When the action comes", u"Wann die Aktion kommt"},
    {Msg::ArmingChoiceToolTip,
     u"Runs the action at the time in the fields, when a program of yours ends (after a "
     u"warning), or every week on the days chosen",
     u"Führt die Aktion zum Zeitpunkt in den Feldern aus, wenn eines Ihrer Programme endet "
     u"(nach einer Warnung), oder jede Woche an den gewählten Tagen"},
    {Msg::ChoseAtTime, u"At the time: Start arms the action for the date and time in the fields.",
     u"Zum Zeitpunkt: Start stellt die Aktion auf Datum und Uhrzeit in den Feldern."},
    {Msg::ChoseProgramEnd,
     u"When a program ends: choose the program; Start arms the action for its end, after which a "
     u"warning comes.",
     u"Wenn ein Programm endet: Wählen Sie das Programm; Start stellt die Aktion auf sein Ende, "
     u"nach dem eine Warnung kommt."},
    {Msg::ProgramToWaitFor, u"Program to wait for", u"Programm, auf das gewartet wird"},
    {Msg::NoProgramChosen, u"None chosen yet", u"Noch keines gewählt"},
    {Msg::ChooseProgram, u"Choose the program…", u"Programm wählen…"},
    {Msg::ChooseProgramToolTip, u"Lists your running programs: type to find one, Enter chooses it",
     u"Listet Ihre laufenden Programme auf: Tippen sucht, die Eingabetaste wählt"},
    {Msg::ChooseProgramFirst, u"Choose the program to wait for first.",
     u"Wählen Sie zuerst das Programm, auf das gewartet wird."},
    // %1 stands for the program, as "firefox (PID 4242)".
    {Msg::ProgramRuns, u"%1 runs; Start arms the action for its end.",
     u"%1 läuft; Start stellt die Aktion auf sein Ende."},
    // %1 stands for the program's name.
    {Msg::EveryProgramNamed, u"every program named %1", u"jedes Programm namens %1"},
    {Msg::PickerTitle, u"Choose the program to wait for",
     u"Programm wählen, auf das gewartet wird"},
    {Msg::PickerSearch, u"Search:", u"Suchen:"},
    {Msg::PickerSearchHint, u"Part of a name, a PID or a window title",
     u"Teil eines Namens, einer PID oder eines Fenstertitels"},
    {Msg::PickerName, u"Name", u"Name"},
    {Msg::PickerPid, u"PID", u"PID"},
    {Msg::PickerWindowTitle, u"Window title", u"Fenstertitel"},
    {Msg::PickerByName, u"Wait for every program of this name, new ones too",
     u"Auf jedes Programm dieses Namens warten, auch neue"},
    {Msg::PickerChoose, u"Choose", u"Wählen"},
    {Msg::PickerCancel, u"Cancel", u"Abbrechen"},
    // %1 stands for the programs shown, %2 for all of them.
    {Msg::PickerCount, u"%1 of %2 programs", u"%1 von %2 Programmen"},
    // %1 stands for the action, %2 for its days, %3 for its time of day, %4 and %5 for the date
    // and time of its next occurrence.
    {Msg::ScheduleNext, u"%1 %2 at %3: the next time is on %4 at %5.",
     u"%1 %2 um %3: Das nächste Mal ist am %4 um %5."},
    // %1 stands for the action, %2 for its date, %3 for its time of day.
    {Msg::OccurrenceSkipped, u"%1 on %2 at %3 is skipped; the schedule goes on.",
     u"%1 am %2 um %3 wird übersprungen; der Zeitplan läuft weiter."},
    // %1 stands for the action, %2 for its date, %3 for its time of day.
    {Msg::OccurrenceMissed,
     u"The time of %1, on %2 at %3, passed while Vantorel was not running, longer ago than its "
     u"warning would take. So that nothing happens unannounced, it is skipped.",
     u"Der Zeitpunkt von %1, am %2 um %3, ist verstrichen, während Vantorel nicht lief, und "
     u"liegt länger zurück, als seine Warnung dauern würde. Damit nichts unangekündigt geschieht, "
     u"wird er übersprungen."},
    // %1 stands for the action, %2 for its days, %3 for its time of day.
    {Msg::ScheduleRearmed, u"The schedule kept in the settings is armed again: %1 %2 at %3.",
     u"Der in den Einstellungen gespeicherte Zeitplan ist wieder aktiv: %1 %2 um %3."},
    // %1 stands for the action, %2 for its days, %3 for its time of day.
    {Msg::ScheduleEnded, u"The schedule %1 %2 at %3 has ended.",
     u"Der Zeitplan %1 %2 um %3 ist beendet."},
    // %1 stands for the action.
    {Msg::NothingToSkip, u"There is no schedule to skip a time of: %1 runs once.",
     u"Es gibt keinen Zeitplan, von dem ein Termin übersprungen werden könnte: %1 läuft einmal."},
    // %1 stands for the days, %2 for the time of day.
    {Msg::ScheduleStatus, u"Scheduled %1 at %2.", u"Geplant %1 um %2."},
    {Msg::NoDayChosen, u"Error. Please choose at least one day of the week.",
     u"Fehler. Bitte wählen Sie mindestens einen Wochentag."},
    {Msg::ChoseEveryWeek,
     u"Every week: choose the days and the time of day; Start arms the action for the next of "
     u"them, and each one after it in turn.",
     u"Jede Woche: Wählen Sie die Tage und die Uhrzeit; Start stellt die Aktion auf den nächsten "
     u"davon und danach auf jeden weiteren."},
    {Msg::WhenEveryWeek, u"Every week", u"Jede Woche"},
    // %1 stands for the day's name.
    {Msg::DayToolTip, u"%1: every week on this day, at the time of the fields.",
     u"%1: jede Woche an diesem Tag, zur Uhrzeit der Felder."},
    {Msg::StartWithDesktop, u"Start with the desktop", u"Mit dem Desktop starten"},
    {Msg::StartWithDesktopToolTip,
     u"Starts Vantorel in this folder at every login, so that its schedule is armed with no "
     u"click.",
     u"Startet Vantorel in diesem Ordner bei jeder Anmeldung, damit sein Zeitplan ohne Klick "
     u"aktiv ist."},
    // %1 stands for the working folder.
    {Msg::StartsWithDesktop, u"Vantorel now starts with the desktop in %1.",
     u"Vantorel startet jetzt mit dem Desktop in %1."},
    // %1 stands for the working folder.
    {Msg::NoLongerStartsWithDesktop, u"Vantorel no longer starts with the desktop in %1.",
     u"Vantorel startet nicht mehr mit dem Desktop in %1."},
    // %1 stands for the action, %2 for its date, %3 for its time of day.
    {Msg::OccurrenceSleptThrough,
     u"The time of %1, on %2 at %3, passed while the computer slept, longer ago than its warning "
     u"would take. So that nothing happens unannounced, it is skipped.",
     u"Der Zeitpunkt von %1, am %2 um %3, ist verstrichen, während der Rechner schlief, und liegt "
     u"länger zurück, als seine Warnung dauern würde. Damit nichts unangekündigt geschieht, wird "
     u"er übersprungen."},
    // A line of the tray's tooltip; %1 and %2 stand for the date and time of the wake.
    {Msg::TrayWake, u"Wakes the computer on %1 at %2", u"Weckt den Rechner am %1 um %2"},
}};
static_assert(InKeyOrder(Messages), "every entry of Messages stands at its key");

constexpr std::array<KeyedText<GroupBoxText>, GroupBoxCount> GroupBoxCaptions{{
    {GroupBoxText::Control, u"Control", u"Steuerung"},
    {GroupBoxText::Action, u"Action", u"Aktion"},
    {GroupBoxText::UserInput, u"User Input", u"Benutzereingaben"},
    {GroupBoxText::Status, u"Status", u"Status"},
    {GroupBoxText::Information, u"Information and Errors", u"Informationen und Fehler"},
}};
static_assert(InKeyOrder(GroupBoxCaptions), "every entry of GroupBoxCaptions stands at its key");

constexpr std::array<KeyedText<ButtonText>, ButtonCount> ButtonCaptions{{
    {ButtonText::Start, u"Start", u"Start"},
    {ButtonText::Reset, u"Reset", u"Reset"},
    {ButtonText::Help, u"Help", u"Hilfe"},
    {ButtonText::Language, u"German", u"Englisch"},
    {ButtonText::Validate, u"Validate", u"Prüfen"},
    {ButtonText::YearPlus, u"+", u"+"},
    {ButtonText::MonthPlus, u"+", u"+"},
    {ButtonText::DayPlus, u"+", u"+"},
    {ButtonText::HourPlus, u"+", u"+"},
    {ButtonText::MinutePlus, u"+", u"+"},
    {ButtonText::SecondPlus, u"+", u"+"},
    {ButtonText::LoopPlus, u"+", u"+"},
    {ButtonText::YearMinus, u"-", u"-"},
    {ButtonText::MonthMinus, u"-", u"-"},
    {ButtonText::DayMinus, u"-", u"-"},
    {ButtonText::HourMinus, u"-", u"-"},
    {ButtonText::MinuteMinus, u"-", u"-"},
    {ButtonText::SecondMinus, u"-", u"-"},
    {ButtonText::LoopMinus, u"-", u"-"},
    {ButtonText::Loop, u"Loop", u"Schleife"},
}};
static_assert(InKeyOrder(ButtonCaptions), "every entry of ButtonCaptions stands at its key");

constexpr std::array<KeyedText<LabelText>, LabelCount> LabelCaptions{{
    {LabelText::Year, u"Year", u"Jahr"},
    {LabelText::Month, u"Month", u"Monat"},
    {LabelText::Day, u"Day", u"Tag"},
    {LabelText::Hour, u"Hour", u"Stunde"},
    {LabelText::Minute, u"Min", u"Min"},
    {LabelText::Second, u"Sec", u"Sec"},
    {LabelText::RemainingSeconds, u"Remainig Seconds", u"Verbleibende Sek"},
}};
static_assert(InKeyOrder(LabelCaptions), "every entry of LabelCaptions stands at its key");

constexpr std::array<KeyedText<ToolTipText>, ToolTipCount> ToolTips{{
    {ToolTipText::Start, u"Starts the Vantorel", u"Startet den Vantorel"},
    {ToolTipText::Reset, u"Resets the user input and stops an armed action",
     u"Resetiert die Benutzereingaben und stoppt eine geplante Aktion"},
    {ToolTipText::Help, u"Opens the Help file", u"Öffnet die Hilfe Datei"},
    {ToolTipText::Language, u"Switches the output language between German and English",
     u"Schaltet die Ausgabesprache zwischen Deutsch und Englisch um"},
    {ToolTipText::Invisible, u"Hides the Vantorel window after starting the countdown",
     u"Macht das Vantorel Fenster unsichtbar nach dem Start des Countdowns"},
    {ToolTipText::Validate, u"Checks the user input and calculates the remaining time",
     u"Überprüft die Benutzereingaben und berechnet die verbleibende Zeit"},
    {ToolTipText::YearPlus, u"Increments by one year", u"Inkrementiert um ein Jahr"},
    {ToolTipText::MonthPlus, u"Increments by one month", u"Inkrementiert um einen Monat"},
    {ToolTipText::DayPlus, u"Increments by one day", u"Inkrementiert um einen Tag"},
    {ToolTipText::HourPlus, u"Attention, runs over: Hour 23 => Hour 0 => Days => Months => Years",
     u"Achtung, läuft über: Stunde 23 => Stunde 0 => Tage => Monate => Jahre"},
    {ToolTipText::MinutePlus, u"Increments by one minute", u"Inkrementiert um eine Minute"},
    {ToolTipText::SecondPlus, u"Increments by one second", u"Inkrementiert um eine Sekunde"},
    {ToolTipText::LoopPlus,
     u"Increments processing loop by one second (range: 1 to 60 sec; will be saved in settings)",
     u"Inkrementiert die Verarbeitungsschleife um eine Sekunde (Bereich: 1 bis 60 Sek.; wird in "
     u"den Einstellunghen gespeichert)"},
    {ToolTipText::YearMinus, u"Decrements by one year", u"Dekrementiert um ein Jahr"},
    {ToolTipText::MonthMinus, u"Decrements by one month", u"Dekrementiert um einen Monat"},
    {ToolTipText::DayMinus, u"Decrements by one day", u"Dekrementiert um einen Tag"},
    {ToolTipText::HourMinus, u"Decrements by one hour", u"Dekrementiert um eine Stunde"},
    {ToolTipText::MinuteMinus, u"Decrements by one minute", u"Dekrementiert um eine Minute"},
    {ToolTipText::SecondMinus, u"Decrements by one second", u"Dekrementiert um eine Sekunde"},
    {ToolTipText::LoopMinus,
     u"Decrements processing loop by one second (range: 1 to 60 sec; will be saved in settings)",
     u"Dekrementiert die Verarbeitungsschleife um eine Sekunde (Bereich: 1 bis 60 Sek.; wird in "
     u"den Einstellunghen gespeichert)"},
    {ToolTipText::Loop, u"Shows the current value (in seconds) within a listbox output",
     u"Zeigt den aktuellen Wert (in Sekunden) in einer Listboxausgabe"},
}};
static_assert(InKeyOrder(ToolTips), "every entry of ToolTips stands at its key");

template <typename Key> QString TextOf(const KeyedText<Key> &entry, Language language) {
    return (language == Language::English ? entry.english : entry.german).toString();
}

// Replaces every element in one pass, so a table never mixes two languages.
template <typename Key, std::size_t Count>
void SelectRow(std::array<QString, Count> &current, const std::array<KeyedText<Key>, Count> &fixed,
               Language language) {
    for (std::size_t index = 0; index < Count; ++index) {
        current[index] = TextOf(fixed[index], language);
    }
}

// Out-of-range indexes read as the empty text, like an entry not yet selected.
template <std::size_t Count> QString ElementAt(const std::array<QString, Count> &row, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < Count
               ? row[static_cast<std::size_t>(index)]
               : QString();
}

} // namespace

Language LanguageOf(const QString &currentLanguage) {
    return currentLanguage == u"English" ? Language::English : Language::German;
}

QString TextTables::message(Msg entry) const {
    return ElementAt(m_messages, static_cast<int>(entry));
}

QString TextTables::groupBoxCaption(int index) const {
    return ElementAt(m_groupBoxCaptions, index);
}

QString TextTables::buttonCaption(int index) const {
    return ElementAt(m_buttonCaptions, index);
}

QString TextTables::labelCaption(int index) const {
    return ElementAt(m_labelCaptions, index);
}

QString TextTables::toolTip(int index) const {
    return ElementAt(m_toolTips, index);
}

QString TextTables::groupBoxCaption(GroupBoxText key) const {
    return groupBoxCaption(static_cast<int>(key));
}

QString TextTables::buttonCaption(ButtonText key) const {
    return buttonCaption(static_cast<int>(key));
}

QString TextTables::labelCaption(LabelText key) const {
    return labelCaption(static_cast<int>(key));
}

QString TextTables::toolTip(ToolTipText key) const {
    return toolTip(static_cast<int>(key));
}

QString TextTables::secondsCount(qint64 count) const {
    return count == 1 ? message(Msg::OneSecond) : message(Msg::SecondsCount).arg(count);
}

QString TextTables::message(Msg entry, Language language) {
    const auto index = static_cast<std::size_t>(entry);
    return index < Messages.size() ? TextOf(Messages[index], language) : QString();
}

void TextTables::selectMessages(Language language) {
    SelectRow(m_messages, Messages, language);
}

void TextTables::selectAll(Language language) {
    SelectRow(m_messages, Messages, language);
    SelectRow(m_groupBoxCaptions, GroupBoxCaptions, language);
    SelectRow(m_buttonCaptions, ButtonCaptions, language);
    SelectRow(m_labelCaptions, LabelCaptions, language);
    SelectRow(m_toolTips, ToolTips, language);
}
