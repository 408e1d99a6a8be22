// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"
#include "texts/TextTables.h"

#include <QTest>

#include <QObject>

// Every text by its key, written out once more here: an entry that moves, or a text that
// changes by one byte, fails under its own key.
class TestCatalogByKey : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this slot with the test of the same name through the _data suffix and calls it
    // first, to fill a table of rows; the test slot then runs once for each row. Renaming one of
    // the two alone would leave the test without its rows, and its QFETCH lines would find no
    // data.
    void messagesStandAtTheirKeys_data();
    // Checks one message per run, and in two ways: with the language passed as an argument, and
    // through an object whose message language was selected beforehand. A failed comparison ends
    // only the run for its own row, so the rows after it are still tried.
    void messagesStandAtTheirKeys();
    // Group boxes, buttons, labels and tool tips share one table of rows. Their keys have four
    // different types, while a test column holds a single type, so each row carries its key as an
    // int, next to a CaptionKind that says which type the number came from.
    void captionsStandAtTheirKeys_data();
    // Selects English and then German on one object, so a row checks the texts and also that the
    // second selection replaces the first. Captions are read here only after a selection; what a
    // fresh object would answer is not part of the test.
    void captionsStandAtTheirKeys();
};

namespace {

// One table entry, with the key type as a parameter so that the compiler keeps the tables apart: a
// Msg key in the table of button captions does not compile. The entries are aggregates, filled in
// the order of the members, so a change to that order changes what each initializer below means.
template <typename Key> struct Pinned {
    // The lookup goes by this value and not by the place of the entry in its array, so entries can
    // be regrouped freely. Each key should stand once in its table: the size check only compares
    // how many entries there are, not which keys they have.
    Key key;
    // Points to a string literal, which lives as long as the program, so there is nothing to own
    // or free. QString::fromUtf16 is called without a length and reads up to the terminating zero;
    // a zero character inside a text would end it there.
    const char16_t *english;
    // Has the same type as the English text, so the compiler cannot notice a swapped pair. With
    // {LabelText::Hour, u"Stunde", u"Hour"} the code would build, and the row would then fail at
    // its first comparison, where the English lookup gives "Hour" and the entry says "Stunde".
    const char16_t *german;
};

// Comparison is exact: outer spaces, punctuation, spelling and placeholders such as %1 all count,
// so an edited text has to change here and in the application alike. Long texts are adjacent
// literals, joined with nothing in between, so the space at a break stands inside the quotes.
// Without the comma between the languages both would join into the English text and leave the
// German pointer null. SettingsOpenFailed and ErrorCodeWas each have two wordings, of which the
// preprocessor keeps one, so the number of entries is the same with and without Q_OS_WIN.
const Pinned<Msg> PinnedMessages[] = {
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
    {Msg::NulInCommandLine,
     u"Error in the commands file: line %1 contains a NUL character and was skipped.",
     u"Fehler in der Befehle-Datei: Zeile %1 enthält ein NUL-Zeichen und wurde übersprungen."},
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
    {Msg::TrayArmed, u"%1 on %2 at %3, %4 left", u"%1 am %2 um %3, noch %4"},
    {Msg::TrayIdle, u"Vantorel: no action scheduled", u"Vantorel: keine Aktion geplant"},
    {Msg::CommandsNotRead,
     u"Attention, the commands-file could not be read. It stays as it is, and only the "
     u"built-in action Shutdown can be chosen. The error code was: ",
     u"Achtung, die Befehle-Datei konnte nicht gelesen werden. Sie bleibt, wie sie ist, und nur "
     u"die eingebaute Aktion Shutdown steht zur Wahl. Der Fehlercode war: "},
    {Msg::NotRunAtClosing, u"%1, due on %2 at %3, did not run: Vantorel was closed before.",
     u"%1, fällig am %2 um %3, wurde nicht ausgeführt: Vantorel wurde vorher beendet."},
    {Msg::ActionChangedWhileArmed,
     u"A later start selected %1. The countdown for %2 goes on unchanged; press Start to run %1 "
     u"instead.",
     u"Ein weiterer Start hat %1 gewählt. Der Countdown für %2 läuft unverändert weiter; drücken "
     u"Sie Start, um stattdessen %1 auszuführen."},
    {Msg::OneSecond, u"1 second", u"1 Sekunde"},
    {Msg::SecondsCount, u"%1 seconds", u"%1 Sekunden"},
    {Msg::NothingArmed, u"No action is scheduled.", u"Es ist keine Aktion geplant."},
    {Msg::NoSuchAction, u"There is no action %1 in this Vantorel's commands file.",
     u"In der Befehle-Datei dieses Vantorel gibt es keine Aktion %1."},
    {Msg::DayNotInMonth, u"Error. %1 is not a day: %2 has %3 days. Please revise your input.",
     u"Fehler. %1 ist kein Tag: Der %2 hat %3 Tage. Bitte überarbeiten Sie Ihre Eingabe."},
    {Msg::Moved, u"Moved: %1 will now run on %2 at %3.",
     u"Verlegt: %1 wird jetzt am %2 um %3 ausgeführt."},
    {Msg::HelpMissing, u"The manual is missing: Vantorel looked for %1 and for %2.",
     u"Das Handbuch fehlt: Vantorel hat nach %1 und nach %2 gesucht."},
    {Msg::EndWhileArmed,
     u"%1 is to run on %2 at %3. If Vantorel ends now, it will not run. End Vantorel anyway?",
     u"%1 soll am %2 um %3 ausgeführt werden. Wenn Vantorel jetzt endet, geschieht das nicht. "
     u"Vantorel trotzdem beenden?"},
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
    {Msg::SettingUnreadable,
     u"The setting %1 in the settings file cannot be read; %2 is used instead.",
     u"Die Einstellung %1 in der Settings-Datei ist nicht lesbar; stattdessen gilt %2."},
    {Msg::SettingOutOfRange,
     u"The setting %1 = %2 in the settings file lies outside %3 to %4; %5 is used instead.",
     u"Die Einstellung %1 = %2 in der Settings-Datei liegt außerhalb von %3 bis %4; stattdessen "
     u"gilt %5."},
    {Msg::ZoneChanged, u"The time zone changed from %1 to %2.",
     u"Die Zeitzone hat von %1 zu %2 gewechselt."},
    {Msg::OverdueAfterZoneChange,
     u"The time of %1, on %2 at %3, has passed in the new time zone. So that nothing happens "
     u"unannounced, %1 now runs in %4, unless you cancel or postpone it.",
     u"Der Zeitpunkt von %1, am %2 um %3, ist in der neuen Zeitzone schon verstrichen. Damit "
     u"nichts unangekündigt geschieht, wird %1 jetzt in %4 ausgeführt, wenn Sie es nicht "
     u"abbrechen oder verschieben."},
    {Msg::SettingsLineUnreadable,
     u"Line %1 of the settings file holds no readable text and was left out.",
     u"Zeile %1 der Settings-Datei enthält keinen lesbaren Text und wurde ausgelassen."},
    {Msg::FieldShowed, u"It showed %1. Type a new value, or leave the field to keep it.",
     u"Es zeigte %1. Geben Sie einen neuen Wert ein, oder verlassen Sie das Feld, um ihn zu "
     u"behalten."},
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
    {Msg::CommandNotStarted, u"The command was not started, so the action did not run: %1",
     u"Der Befehl wurde nicht gestartet, die Aktion ist also nicht ausgeführt worden: %1"},
    {Msg::EventToday, u"The event is today, %1, at %2.", u"Das Ereignis ist heute, %1, um %2."},
    {Msg::EventTomorrow, u"%2 has passed today: the event is tomorrow, %1, at %2.",
     u"%2 ist heute schon vorbei: Das Ereignis ist morgen, %1, um %2."},
    {Msg::ActionRunning, u"%1 is running (started on %2 at %3).",
     u"%1 läuft (gestartet am %2 um %3)."},
    {Msg::RunningCommandStopped, u"The running command was stopped: %1",
     u"Der laufende Befehl wurde gestoppt: %1"},
    {Msg::SuspendUnavailable,
     u"Suspend is not in the action list: the system does not let this user suspend the "
     u"computer (%1).",
     u"Suspend steht nicht in der Aktionsliste: Das System lässt diesen Benutzer den Rechner "
     u"nicht in den Bereitschaftsmodus versetzen (%1)."},
    {Msg::LockUnavailable, u"Lock is not in the action list: %1.",
     u"Lock steht nicht in der Aktionsliste: %1."},
    {Msg::SystemActionAsked, u"%1 was asked of the system.", u"%1 wurde beim System angefordert."},
    {Msg::SystemActionFailed, u"%1 failed: %2", u"%1 ist fehlgeschlagen: %2"},
    {Msg::ClockSet,
     u"The clock was set to another time. %1 keeps the seconds it had left, as it counts a "
     u"duration: it now runs on %2 at %3, in %4.",
     u"Die Uhr wurde umgestellt. %1 behält die Sekunden, die ihm blieben, da es eine Dauer zählt: "
     u"Es wird jetzt am %2 um %3 ausgeführt, in %4."},
    {Msg::ZoneUnreadable,
     u"The time zone \"%1\" of this computer cannot be read; Vantorel uses %2 instead.",
     u"Die Zeitzone „%1“ dieses Rechners ist nicht lesbar; Vantorel verwendet stattdessen %2."},
    {Msg::SettingsBigEndian,
     u"The settings file %1 is written in UTF-16 big-endian, which Vantorel cannot read. It is "
     u"replaced by a file with the default settings.",
     u"Die Settings-Datei %1 ist in UTF-16 Big-Endian geschrieben, das Vantorel nicht lesen kann. "
     u"Sie wird durch eine Datei mit den Standardeinstellungen ersetzt."},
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
    {Msg::RunsWithoutWindow,
     u"%1 will run on %2 at %3. Vantorel waits for it without a window; \"%4\" stops it.",
     u"%1 wird am %2 um %3 ausgeführt. Vantorel wartet ohne Fenster darauf; \"%4\" bricht es "
     u"ab."},
    {Msg::DisplayGone, u"The display went away; %1 still runs on %2 at %3, without a window.",
     u"Die Anzeige ist weggefallen; %1 wird trotzdem am %2 um %3 ausgeführt, ohne Fenster."},
    {Msg::WarningNotShown, u"The warning has come; no desktop notification could show it.",
     u"Die Warnung ist gekommen; keine Desktop-Benachrichtigung konnte sie zeigen."},
    {Msg::ProgramArmed, u"%1 will run when %2 ends, after a warning.",
     u"%1 wird ausgeführt, wenn %2 endet, nach einer Warnung."},
    {Msg::ProgramWaits, u"%1 when %2 ends", u"%1, wenn %2 endet"},
    {Msg::ProgramEnded, u"%1 ended at %2%3. %4 now runs in %5, unless you cancel or postpone it.",
     u"%1 hat um %2 geendet%3. %4 wird jetzt in %5 ausgeführt, wenn Sie es nicht abbrechen "
     u"oder verschieben."},
    {Msg::ExitStatusPart, u", exit status %1", u", Rückgabewert %1"},
    {Msg::NothingToPostpone, u"There is nothing to postpone yet: %1 waits for %2 to end.",
     u"Es gibt noch nichts zu verschieben: %1 wartet darauf, dass %2 endet."},
    {Msg::ProgramNotFound, u"No running program matches %1.",
     u"Kein laufendes Programm passt zu %1."},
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
    {Msg::WakeNoPermission,
     u"Attention, the computer cannot be woken for %1: Vantorel may not set the system's alarm "
     u"clock (its helper vantorel-wake lacks the capability cap_wake_alarm). %1 stays armed and "
     u"runs if the computer is awake at its time.",
     u"Achtung, der Rechner kann für %1 nicht aufgeweckt werden: Vantorel darf den Weckalarm des "
     u"Systems nicht stellen (seinem Helfer vantorel-wake fehlt die Fähigkeit cap_wake_alarm). %1 "
     u"bleibt gestartet und wird ausgeführt, wenn der Rechner zu seiner Zeit wach ist."},
    {Msg::WakeNoClock,
     u"Attention, the computer cannot be woken for %1: it has no real-time clock that can wake it "
     u"from sleep. %1 stays armed and runs if the computer is awake at its time.",
     u"Achtung, der Rechner kann für %1 nicht aufgeweckt werden: Er hat keine Echtzeituhr, die ihn "
     u"aus dem Ruhezustand wecken kann. %1 bleibt gestartet und wird ausgeführt, wenn der Rechner "
     u"zu seiner Zeit wach ist."},
    {Msg::WakeTimersOff,
     u"Attention, the computer may not be woken for %1: the power plan turns wake timers off "
     u"(Allow wake timers). %1 stays armed and runs if the computer is awake at its time.",
     u"Achtung, der Rechner wird für %1 vielleicht nicht aufgeweckt: Der Energiesparplan schaltet "
     u"Zeitgeber zur Aktivierung aus. %1 bleibt gestartet und wird ausgeführt, wenn der Rechner zu "
     u"seiner Zeit wach ist."},
    {Msg::WakeFailed,
     u"Attention, the computer cannot be woken for %1: the system refused the alarm (%2). %1 stays "
     u"armed and runs if the computer is awake at its time.",
     u"Achtung, der Rechner kann für %1 nicht aufgeweckt werden: Das System hat den Weckalarm "
     u"abgelehnt (%2). %1 bleibt gestartet und wird ausgeführt, wenn der Rechner zu seiner Zeit "
     u"wach ist."},
    {Msg::WokenForAction, u"The computer was woken for %1, which runs on %2 at %3.",
     u"Der Rechner wurde für %1 aufgeweckt, das am %2 um %3 ausgeführt wird."},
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
    {Msg::ProgramRuns, u"%1 runs; Start arms the action for its end.",
     u"%1 läuft; Start stellt die Aktion auf sein Ende."},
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
    {Msg::PickerCount, u"%1 of %2 programs", u"%1 von %2 Programmen"},
    {Msg::ScheduleNext, u"%1 %2 at %3: the next time is on %4 at %5.",
     u"%1 %2 um %3: Das nächste Mal ist am %4 um %5."},
    {Msg::OccurrenceSkipped, u"%1 on %2 at %3 is skipped; the schedule goes on.",
     u"%1 am %2 um %3 wird übersprungen; der Zeitplan läuft weiter."},
    {Msg::OccurrenceMissed,
     u"The time of %1, on %2 at %3, passed while Vantorel was not running, longer ago than its "
     u"warning would take. So that nothing happens unannounced, it is skipped.",
     u"Der Zeitpunkt von %1, am %2 um %3, ist verstrichen, während Vantorel nicht lief, und "
     u"liegt länger zurück, als seine Warnung dauern würde. Damit nichts unangekündigt geschieht, "
     u"wird er übersprungen."},
    {Msg::ScheduleRearmed, u"The schedule kept in the settings is armed again: %1 %2 at %3.",
     u"Der in den Einstellungen gespeicherte Zeitplan ist wieder aktiv: %1 %2 um %3."},
    {Msg::ScheduleEnded, u"The schedule %1 %2 at %3 has ended.",
     u"Der Zeitplan %1 %2 um %3 ist beendet."},
    {Msg::NothingToSkip, u"There is no schedule to skip a time of: %1 runs once.",
     u"Es gibt keinen Zeitplan, von dem ein Termin übersprungen werden könnte: %1 läuft einmal."},
    {Msg::ScheduleStatus, u"Scheduled %1 at %2.", u"Geplant %1 um %2."},
    {Msg::NoDayChosen, u"Error. Please choose at least one day of the week.",
     u"Fehler. Bitte wählen Sie mindestens einen Wochentag."},
    {Msg::ChoseEveryWeek,
     u"Every week: choose the days and the time of day; Start arms the action for the next of "
     u"them, and each one after it in turn.",
     u"Jede Woche: Wählen Sie die Tage und die Uhrzeit; Start stellt die Aktion auf den nächsten "
     u"davon und danach auf jeden weiteren."},
    {Msg::WhenEveryWeek, u"Every week", u"Jede Woche"},
    {Msg::DayToolTip, u"%1: every week on this day, at the time of the fields.",
     u"%1: jede Woche an diesem Tag, zur Uhrzeit der Felder."},
    {Msg::StartWithDesktop, u"Start with the desktop", u"Mit dem Desktop starten"},
    {Msg::StartWithDesktopToolTip,
     u"Starts Vantorel in this folder at every login, so that its schedule is armed with no "
     u"click.",
     u"Startet Vantorel in diesem Ordner bei jeder Anmeldung, damit sein Zeitplan ohne Klick "
     u"aktiv ist."},
    {Msg::StartsWithDesktop, u"Vantorel now starts with the desktop in %1.",
     u"Vantorel startet jetzt mit dem Desktop in %1."},
    {Msg::NoLongerStartsWithDesktop, u"Vantorel no longer starts with the desktop in %1.",
     u"Vantorel startet nicht mehr mit dem Desktop in %1."},
    {Msg::OccurrenceSleptThrough,
     u"The time of %1, on %2 at %3, passed while the computer slept, longer ago than its warning "
     u"would take. So that nothing happens unannounced, it is skipped.",
     u"Der Zeitpunkt von %1, am %2 um %3, ist verstrichen, während der Rechner schlief, und liegt "
     u"länger zurück, als seine Warnung dauern würde. Damit nichts unangekündigt geschieht, wird "
     u"er übersprungen."},
    {Msg::TrayWake, u"Wakes the computer on %1 at %2", u"Weckt den Rechner am %1 um %2"},
};

// These five entries have to match GroupBoxCount, which is compared before the rows are made.
// Status reads the same in both languages, so its row checks the wording but cannot show whether
// the language was switched; the other four can, as with "Control" and "Steuerung".
const Pinned<GroupBoxText> PinnedGroupBoxCaptions[] = {
    {GroupBoxText::Control, u"Control", u"Steuerung"},
    {GroupBoxText::Action, u"Action", u"Aktion"},
    {GroupBoxText::UserInput, u"User Input", u"Benutzereingaben"},
    {GroupBoxText::Status, u"Status", u"Status"},
    {GroupBoxText::Information, u"Information and Errors", u"Informationen und Fehler"},
};

// The Language button names the language it switches to, not the one in use: it reads "German"
// while the texts are English and "Englisch" while they are German. The seven plus keys share one
// caption, and so do the seven minus keys, so a mix-up among the plus keys does not show here,
// while a plus in the place of a minus does.
const Pinned<ButtonText> PinnedButtonCaptions[] = {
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
};

// Minute and Second have one abbreviation for both languages, so their rows pin the text but say
// nothing about the switch. The other five labels differ between the languages and fail if the
// selection has no effect, for example Year with "Year" and "Jahr".
const Pinned<LabelText> PinnedLabelCaptions[] = {
    {LabelText::Year, u"Year", u"Jahr"},
    {LabelText::Month, u"Month", u"Monat"},
    {LabelText::Day, u"Day", u"Tag"},
    {LabelText::Hour, u"Hour", u"Stunde"},
    {LabelText::Minute, u"Min", u"Min"},
    {LabelText::Second, u"Sec", u"Sec"},
    {LabelText::RemainingSeconds, u"Remainig Seconds", u"Verbleibende Sek"},
};

// Many keys here are named like those of the buttons but belong to an enum of their own, and
// Invisible has a tool tip without an entry among the button captions: 21 entries here, 20 there.
// Unlike the plus and minus captions, these texts all differ, so two exchanged entries show up.
// The range of 1 to 60 seconds in the loop texts is compared only as text; if the program's range
// changes, nothing here notices until the wording is changed too.
const Pinned<ToolTipText> PinnedToolTips[] = {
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
};

// Says which key type the int in a caption row stands for. A further kind needs its own table of
// pinned entries, a case in CaptionOf, a size check and a call of AddCaptionRows; without the last
// of these its texts would never be compared.
enum class CaptionKind { GroupBox, Button, Label, ToolTip };

// Turns the pair of kind and number from a test row back into a typed lookup. It selects no
// language itself, so the answer depends on what the caller selected on the object before. It
// returns the text instead of comparing it, because QCOMPARE leaves only the function it stands
// in: inside a helper, a failure would not end the test slot.
QString CaptionOf(const TextTables &tables, CaptionKind kind, int key) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when CaptionKind grows. With a default, a new kind would quietly get whatever that
    // branch returns.
    switch (kind) {
    case CaptionKind::GroupBox:
        // Reverses the cast made in AddCaptionRows. The number was taken from a GroupBoxText
        // entry, so it becomes the same enumerator again; this holds only as long as kind and key
        // come from the same row. The three cases below rest on the same pairing.
        return tables.groupBoxCaption(static_cast<GroupBoxText>(key));
    case CaptionKind::Button:
        return tables.buttonCaption(static_cast<ButtonText>(key));
    case CaptionKind::Label:
        return tables.labelCaption(static_cast<LabelText>(key));
    case CaptionKind::ToolTip:
        return tables.toolTip(static_cast<ToolTipText>(key));
    }
    // The four kinds return above, and the rows hold no other, so this line is not reached in the
    // test. It is there because an enum variable may hold a value without a name, and running off
    // the end of a function that returns a QString is undefined behaviour.
    return {};
}

// Adds a row for each entry of one caption table. Taking the array by reference keeps its length
// in the type, so Key and Count are both deduced from the argument and the range loop works; a
// plain pointer would have lost the length. The kind is passed separately, and the compiler does
// not check that it fits the table: with the wrong one, CaptionOf would cast the numbers to
// another enum and look up unrelated captions.
template <typename Key, std::size_t Count>
void AddCaptionRows(const char *prefix, CaptionKind kind, const Pinned<Key> (&pinned)[Count]) {
    // The rows follow the order of the table, and nothing is counted here. The sizes are compared
    // by the calling slot, where a failed QCOMPARE stops the making of rows; in this helper it
    // would only return to the caller, which would go on with the next table.
    for (const auto &entry : pinned) {
        // Drops the key type, so that rows from all four tables fit into the one int column. The
        // value is used twice, in the name of the row and as its data, so a reported name leads
        // straight to the enumerator with that number.
        const int key = static_cast<int>(entry.key);
        // The prefix keeps the names of the rows apart, as the four enums can use the same
        // numbers: a key with the value 3 gives "button 3" in one table and "label 3" in another.
        // The values must follow in the order of the columns (kind, key, English, German) and with
        // their exact types, which Qt Test checks only at run time.
        QTest::addRow("%s %d", prefix, key)
            << kind << key << QString::fromUtf16(entry.english) << QString::fromUtf16(entry.german);
    }
}

} // namespace

// Makes the two enums known to Qt's meta-type system, through which test columns store and fetch
// their values; int and QString are known to it already. The macro specializes a Qt template and
// has to stand at global scope, so it comes after the unnamed namespace has closed, even though
// CaptionKind is declared inside it.
Q_DECLARE_METATYPE(Msg)
Q_DECLARE_METATYPE(CaptionKind)

void TestCatalogByKey::messagesStandAtTheirKeys_data() {
    // Columns have to exist before the first row is added, and each row then fills them from left
    // to right. The names are plain strings that the QFETCH lines of the test repeat, so a name
    // changed on one side only still compiles and fails when the test runs.
    QTest::addColumn<Msg>("key");
    // Both texts sit in one row, so a single key gives a single result for both languages. If the
    // English text is wrong, the comparison stops there, and the German one for that key is seen
    // only after the English one is mended.
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    // Comes before the loop because a failed QCOMPARE leaves the function: if the numbers differ,
    // no message row is made. This is what catches a message that was added without an entry here,
    // since the loop only visits what the table lists. The cast gives both sides the type that
    // std::size returns.
    QCOMPARE(std::size(PinnedMessages), std::size_t(MessageCount));
    // The messages have their own loop instead of AddCaptionRows: there is one key type only, so
    // the key can stay a Msg in its column and needs neither a kind nor a cast back.
    for (const auto &entry : PinnedMessages) {
        // The name of the row is the numeric value of the key, not its position in the table. A
        // failure under "7" therefore means the enumerator with the value 7, which may stand
        // elsewhere in the list above. The cast gives %d the int it expects, as an enum passed to
        // a printf-style function is not sure to arrive as one.
        QTest::addRow("%d", static_cast<int>(entry.key))
            << entry.key << QString::fromUtf16(entry.english) << QString::fromUtf16(entry.german);
    }
}

// Runs once for each pinned message and keeps nothing between runs, so a single row can be started
// alone by its name, in the form messagesStandAtTheirKeys:7, with the same result as in a full
// run.
void TestCatalogByKey::messagesStandAtTheirKeys() {
    // QFETCH declares a local variable and fills it from the current row. Its name and type have
    // to match the column exactly, so Msg here goes with addColumn<Msg>("key") in the data slot.
    QFETCH(Msg, key);
    QFETCH(QString, english);
    QFETCH(QString, german);

    // This form is called on the class, without an object, so no selected language can play a
    // part. It is checked first: if it fails, the text under the key is in question; if only the
    // last comparison fails, the selection is.
    QCOMPARE(TextTables::message(key, Language::English), english);
    QCOMPARE(TextTables::message(key, Language::German), german);
    // A new object for each row, so no language selected in an earlier run can carry over and hide
    // a selection that does nothing.
    TextTables tables;
    // Must come before the lookup without a language. German is the telling choice: an object that
    // ignored the call and answered in English would fail on Msg::Hours, with " hours" in place of
    // " Stunden". Keys with one text for both languages, such as Msg::PickerPid, cannot show this.
    tables.selectMessages(Language::German);
    // The language is left out here and comes from the selection in the line before. The expected
    // value is the same as in the static German lookup, so both ways have to agree for each key.
    QCOMPARE(tables.message(key), german);
}

void TestCatalogByKey::captionsStandAtTheirKeys_data() {
    // The kind comes first, and AddCaptionRows streams its values in this same order. Exchanging
    // this column with the next one here alone would put a CaptionKind into the int column and
    // stop the run with a type error.
    QTest::addColumn<CaptionKind>("kind");
    // Holds the number of a key of any of the four types, so by itself it does not identify a
    // caption; it has a meaning only together with the kind in its row.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    // All four sizes are compared before any row is made, and the first difference leaves the
    // slot, so the tables behind it are not compared in that run. With five group boxes pinned,
    // GroupBoxCount has to be 5; a sixth one that is missing above would be reported as 5 against
    // 6.
    QCOMPARE(std::size(PinnedGroupBoxCaptions), std::size_t(GroupBoxCount));
    QCOMPARE(std::size(PinnedButtonCaptions), std::size_t(ButtonCount));
    QCOMPARE(std::size(PinnedLabelCaptions), std::size_t(LabelCount));
    QCOMPARE(std::size(PinnedToolTips), std::size_t(ToolTipCount));
    // Kind, prefix and table have to belong together in each of these four calls. The prefix only
    // affects the reported name, but the kind decides which lookup the test makes, so a copied
    // line needs all three changed.
    AddCaptionRows("group box", CaptionKind::GroupBox, PinnedGroupBoxCaptions);
    AddCaptionRows("button", CaptionKind::Button, PinnedButtonCaptions);
    AddCaptionRows("label", CaptionKind::Label, PinnedLabelCaptions);
    AddCaptionRows("tool tip", CaptionKind::ToolTip, PinnedToolTips);
}

// One body serves the four kinds, with CaptionOf choosing the lookup. Each row selects both
// languages anew, which costs some repeated work but lets the rows run in any order or one at a
// time.
void TestCatalogByKey::captionsStandAtTheirKeys() {
    QFETCH(CaptionKind, kind);
    QFETCH(int, key);
    QFETCH(QString, english);
    QFETCH(QString, german);

    // Made anew for each row, so the first selection below starts from a fresh object and not from
    // the German that the previous row ended with.
    TextTables tables;
    // Captions are selected together with selectAll, while the message test uses selectMessages.
    // The lookups in CaptionOf take no language, so without this call the comparison would depend
    // on what a new object starts with.
    tables.selectAll(Language::English);
    // This has to stand between the two selections: after the next one, the object is expected to
    // answer in German. For the Language button the value here is "German", and two lines further
    // down it is "Englisch".
    QCOMPARE(CaptionOf(tables, kind, key), english);
    // Switches the same object instead of making a second one, so a selection that works only the
    // first time, or leaves some captions in the earlier language, fails in the rows where the two
    // texts differ.
    tables.selectAll(Language::German);
    QCOMPARE(CaptionOf(tables, kind, key), german);
}

// The .moc file included below holds the meta-object code of the class. It is needed because a
// Q_OBJECT class is defined in a .cpp file, and it has to come after the class, whose full
// definition it uses. Qt Test finds the private slots by name through this code, so a slot that is
// added or renamed takes effect once moc has run again.
VANTOREL_TEST_CLASS(TestCatalogByKey)

#include "tst_CatalogByKey.moc"
