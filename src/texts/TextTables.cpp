// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/TextTables.h"

#include <QStringView>

#include <cstddef>

namespace {

struct TextPair {
    QStringView english;
    QStringView german;
};

// Many entries are pieces that callers join with values or other entries, so the
// blanks at their ends are part of the text. Spelling slips are kept on purpose.
constexpr std::array<TextPair, MessageCount> Messages{{
    {u"Loop Time [sec]", u"Schleifenzeit [sec]"},
    {u"Input error in box: ", u"Eingabefehler im Feld: "},
    {u". The input string was: ", u". Die eingegebene Zeichenkette war: "},
    {u". Please repeat the input.", u". Bitte geben Sie die Zahl erneut ein."},
    {u". The input number was too small: ", u". Die eingegebene Zahl war zu klein: "},
    {u". The input number was too big: ", u". Die eingegebene Zahl war zu groß: "},
    {u"The 'Validate' button was pressed.", u"Der 'Prüfen' Button wurde gedrückt."},
    {u"The 'Start' button was pressed.", u"Der 'Start' Button wurde gedrückt."},
    {u"The 'Reset' button was pressed.", u"Der 'Reset' Button wurde gedrückt."},
    {u"The 'Help' button was pressed.", u"Der 'Hilfe' Button wurde gedrückt."},
    {u"The 'Language' button was pressed. ", u"Der 'Sprache' Button wurde gedrückt. "},
    {u"The 'Loop' button was pressed.", u"Der 'Schleife' Button wurde gedrückt."},
    {u"The user input data are OK. The event date lies in the future.",
     u"Die Benutzereingaben sind in Ordnung. Das Ereignis liegt in der Zukunft."},
    {u"Distance from Event: ", u"Abstand vom Ereignis: "},
    {u"Years - Months - Days; Hours : Minutes : Seconds",
     u"[Jahre - Monate - Tage; Stunden : Minuten : Sekunden]"},
    {u"Error. The event date lies in the past. Please revise your input.",
     u"Fehler. Das Ereignis liegt in der Vergangenheit. Bitte überarbeiten Sie Ihre Eingabe."},
    {u"Selected user action: ", u"Gewählte Benutzeraktion: "},
    {u" seconds", u" Sekunden"},
    {u" minutes", u" Minuten"},
    {u" hours", u" Stunden"},
    {u" seconds until minimizing/hiding the Vantorel window",
     u" Sekunden bis zum Verkleinern/Verstecken des Vantorel Fensters"},
#ifdef Q_OS_WIN
    {u"Attention, the settings-file could not be opened. A new one will be created now. The "
     u"Windows error code was: ",
     u"Achtung, die Settings-Datei konnte nicht geöffnet werden. Es wird jetzt eine neue Datei "
     u"erzeugt. Der Windows Fehlercode war: "},
#else
    {u"Attention, the settings-file could not be opened. A new one will be created now. The "
     u"error code was: ",
     u"Achtung, die Settings-Datei konnte nicht geöffnet werden. Es wird jetzt eine neue Datei "
     u"erzeugt. Der Fehlercode war: "},
#endif
    {u"Attention, the commands-file could not be opened. A new one will be created now. The "
     u"error code was: ",
     u"Achtung, die Befehle-Datei konnte nicht geöffnet werden. Es wird jetzt eine neue "
     u"Befehle-Datei erzeugt. Der Fehlercode war: "},
    {u"Error in the commands file detected. No # separator (between the command and its name) "
     u"was found.",
     u"Fehler in der Befehle-Datei detektiert. Es wurde kein Separator # (zwischen dem Befehl und "
     u"seinem Namen) gefunden."},
    {u"Error in the commands file detected. No command name was found before the separator #.",
     u"Fehler in der Befehle-Datei detektiert. Es wurde kein Befehlsname vor dem Separator # "
     u"gefunden."},
    {u"Error in the commands file detected. No command string was found behind the separator #.",
     u"Fehler in der Befehle-Datei detektiert. Es wurde kein Befehlsname hinter dem Separator # "
     u"gefunden."},
    {u"Selected Action: ", u"Ausgewählte Aktion: "},
    {u"User Input Action Time: ", u"Vom Benutzer eingegebene Aktionszeit: "},
    {u"Executed Action: ", u"Ausgeführte Aktion: "},
    {u"Attention, the following file could not be deleted within the _Exports sub-directoty: ",
     u"Achtung, die folgende Datei im _Exports Unterverzeichnis konnte nicht gelöscht werden: "},
#ifdef Q_OS_WIN
    {u"The published Windows error code was: ", u"Der ausgegebene Windows Fehlercode war: "},
#else
    {u"The published error code was: ", u"Der ausgegebene Fehlercode war: "},
#endif
    {u"The following number of outdated export files was cleared: ",
     u"Die folgende Anzahl an veralteten Export Dateien wurde gelöscht: "},
    {u"The applicable language is from now: ", u"Die Ausgabesprache is von nun an: "},
    {u"The checkbox was cliced. The checkmark is set now.",
     u"Die Checkbox wurde angeklick. Das Häkchen ist jetzt gesetzt."},
    {u"The checkbox was cliced. The checkmark is not set.",
     u"Die Checkbox wurde angeklick. Das Häkchen ist nicht gesetzt."},
    {u"The settings-file was successfully opened and read.",
     u"Die Settings-Datei wurde erfolgreich geöffnet und gelesen. "},
    {u"The commands-file was successfully opened and read.",
     u"Die Befehle-Datei wurde erfolgreich geöffnet und gelesen. "},
    {u"Invisible", u"Unsichtbar"},
    // %1 stands for the path of the help document that could not be opened.
    {u"The attempt to open the Help.pdf file was not successful. Please navigate with your file "
     u"browser to the %1 file and open it with your default PDF application.",
     u"Der Versuch, die Help.pdf-Datei zu öffnen, war nicht erfolgreich. Bitte navigieren Sie mit "
     u"Ihrem Dateibrowser zur Datei %1 und öffnen Sie sie mit Ihrem Standard-PDF-Editor."},
    {u" was stopped.", u" wurde gestoppt."},
    {u"Start of the Vantorel application.", u"Start der Vantorel Anwendung."},
    {u"Manual termination of the Vantorel application.",
     u"Manuelles Schließen der Vantorel Anwendung."},
    {u"No action was started while the Vantorel was running.",
     u"Es wurde keine Aktion gestartet während der Vantorel lief."},
    {u"------------------------------", u"------------------------------"},
    {u"Open Vantorel Directory", u"Öffne das Vantorel Verzeichnis"},
    {u"Attention, please select one of the shutdown actions. ",
     u"Achtung, bitte wählen sie eine der Shutdow Aktionen. "},
    {u" is not a shutdown action.", u" ist keine Shutdown Aktion."},
    {u"", u""},
    {u"Error. This time does not exist that day because the clocks go forward. Please revise "
     u"your input.",
     u"Fehler. Diese Uhrzeit gibt es an dem Tag nicht, weil die Uhr vorgestellt wird. Bitte "
     u"überarbeiten Sie Ihre Eingabe."},
    {u"Attention, the following file could not be written: ",
     u"Achtung, die folgende Datei konnte nicht geschrieben werden: "},
    // %1 stands for the number of the line in the file.
    {u"Error in the commands file: line %1 contains a NUL character and was skipped.",
     u"Fehler in der Befehle-Datei: Zeile %1 enthält ein NUL-Zeichen und wurde übersprungen."},
    // %1 stands for the folder, %2 for the error number with its explanation.
    {u"Attention, the folder %1 cannot be created or written to, so nothing can be saved in it. "
     u"The error code was: %2",
     u"Achtung, der Ordner %1 kann nicht angelegt oder beschrieben werden, daher kann darin nichts "
     u"gespeichert werden. Der Fehlercode war: %2"},
    {u"The executed command ended with the exit status %1.",
     u"Der ausgeführte Befehl endete mit dem Rückgabewert %1."},
    {u"The executed command was ended by a signal.",
     u"Der ausgeführte Befehl wurde durch ein Signal beendet."},
    {u" Its first error line: %1", u" Seine erste Fehlerzeile: %1"},
    {u"The executed command was still running when Vantorel closed, and keeps running: %1",
     u"Der ausgeführte Befehl lief noch, als Vantorel beendet wurde, und läuft weiter: %1"},
    {u"Vantorel: an action will run soon", u"Vantorel: Gleich wird eine Aktion ausgeführt"},
    // %1 stands for the action, %2 for its date, %3 for its time of day, %4 for the time left.
    {u"%1 will run in %4 (on %2 at %3).", u"%1 wird in %4 ausgeführt (am %2 um %3)."},
    {u"Cancel", u"Abbrechen"},
    {u"Postpone 10 minutes", u"10 Minuten verschieben"},
    {u"Postponed by 10 minutes: %1 will now run on %2 at %3.",
     u"Um 10 Minuten verschoben: %1 wird jetzt am %2 um %3 ausgeführt."},
    {u"%1 will run on %2 at %3", u"%1 wird am %2 um %3 ausgeführt"},
    {u"Attention, Vantorel cannot keep the computer awake: it may go to sleep before the action "
     u"runs.",
     u"Achtung, Vantorel kann den Rechner nicht wach halten: Er kann vor der Aktion in den "
     u"Ruhezustand gehen."},
    {u"Show Vantorel", u"Vantorel anzeigen"},
    {u"Stop countdown", u"Countdown stoppen"},
    {u"Quit", u"Beenden"},
    // %1 stands for the action, %2 for its date, %3 for its time of day, %4 for the time left.
    {u"%1 on %2 at %3, %4 left", u"%1 am %2 um %3, noch %4"},
    {u"Vantorel: no action scheduled", u"Vantorel: keine Aktion geplant"},
    {u"Attention, the commands-file could not be read. It stays as it is, and only the "
     u"built-in action Shutdown can be chosen. The error code was: ",
     u"Achtung, die Befehle-Datei konnte nicht gelesen werden. Sie bleibt, wie sie ist, und nur "
     u"die eingebaute Aktion Shutdown steht zur Wahl. Der Fehlercode war: "},
    // %1 stands for the action, %2 for its date, %3 for its time of day.
    {u"%1, due on %2 at %3, did not run: Vantorel was closed before.",
     u"%1, fällig am %2 um %3, wurde nicht ausgeführt: Vantorel wurde vorher beendet."},
    // %1 stands for the action now in the box, %2 for the action of the running countdown.
    {u"A later start selected %1. The countdown for %2 goes on unchanged; press Start to run %1 "
     u"instead.",
     u"Ein weiterer Start hat %1 gewählt. Der Countdown für %2 läuft unverändert weiter; drücken "
     u"Sie Start, um stattdessen %1 auszuführen."},
    {u"1 second", u"1 Sekunde"},
    // %1 stands for a count of seconds other than 1.
    {u"%1 seconds", u"%1 Sekunden"},
    {u"No action is scheduled.", u"Es ist keine Aktion geplant."},
    // %1 stands for the action name that a later start asked for.
    {u"There is no action %1 in this Vantorel's commands file.",
     u"In der Befehle-Datei dieses Vantorel gibt es keine Aktion %1."},
    // %1 stands for the date, %2 for its month and year, %3 for the month's number of days.
    {u"Error. %1 is not a day: %2 has %3 days. Please revise your input.",
     u"Fehler. %1 ist kein Tag: Der %2 hat %3 Tage. Bitte überarbeiten Sie Ihre Eingabe."},
    // %1 stands for the action, %2 for its new date, %3 for its new time of day.
    {u"Moved: %1 will now run on %2 at %3.", u"Verlegt: %1 wird jetzt am %2 um %3 ausgeführt."},
    // %1 and %2 stand for the two places where the manual was looked for.
    {u"The manual is missing: Vantorel looked for %1 and for %2.",
     u"Das Handbuch fehlt: Vantorel hat nach %1 und nach %2 gesucht."},
    // %1 stands for the action, %2 for its date, %3 for its time of day.
    {u"%1 is to run on %2 at %3. If Vantorel ends now, it will not run. End Vantorel anyway?",
     u"%1 soll am %2 um %3 ausgeführt werden. Wenn Vantorel jetzt endet, geschieht das nicht. "
     u"Vantorel trotzdem beenden?"},
    // %1 stands for the action, %2 for its date, %3 for its time of day, %4 for the wait.
    {u"The time of %1, on %2 at %3, passed while Vantorel could not act: it was stopped, or the "
     u"clock jumped. So that nothing happens unannounced, %1 now runs in %4, unless you cancel or "
     u"postpone it.",
     u"Der Zeitpunkt von %1, am %2 um %3, ist verstrichen, während Vantorel nicht handeln konnte: "
     u"Es war angehalten, oder die Uhr ist gesprungen. Damit nichts unangekündigt geschieht, wird "
     u"%1 jetzt in %4 ausgeführt, wenn Sie es nicht abbrechen oder verschieben."},
    {u"The time of %1, on %2 at %3, passed while the computer slept. So that nothing happens "
     u"unannounced, %1 now runs in %4, unless you cancel or postpone it.",
     u"Der Zeitpunkt von %1, am %2 um %3, ist verstrichen, während der Rechner schlief. Damit "
     u"nichts unangekündigt geschieht, wird %1 jetzt in %4 ausgeführt, wenn Sie es nicht "
     u"abbrechen oder verschieben."},
    // %1 stands for the setting's name, %2 for the value used instead.
    {u"The setting %1 in the settings file cannot be read; %2 is used instead.",
     u"Die Einstellung %1 in der Settings-Datei ist nicht lesbar; stattdessen gilt %2."},
    // %1 and %2 stand for the setting and its value, %3 and %4 for the ends of its range, %5 for
    // the value used instead.
    {u"The setting %1 = %2 in the settings file lies outside %3 to %4; %5 is used instead.",
     u"Die Einstellung %1 = %2 in der Settings-Datei liegt außerhalb von %3 bis %4; stattdessen "
     u"gilt %5."},
    // %1 and %2 stand for the zones left and entered, each with its offset.
    {u"The time zone changed from %1 to %2.", u"Die Zeitzone hat von %1 zu %2 gewechselt."},
    // %1 stands for the action, %2 for its date, %3 for its time of day, %4 for the wait.
    {u"The time of %1, on %2 at %3, has passed in the new time zone. So that nothing happens "
     u"unannounced, %1 now runs in %4, unless you cancel or postpone it.",
     u"Der Zeitpunkt von %1, am %2 um %3, ist in der neuen Zeitzone schon verstrichen. Damit "
     u"nichts unangekündigt geschieht, wird %1 jetzt in %4 ausgeführt, wenn Sie es nicht "
     u"abbrechen oder verschieben."},
    // %1 stands for the line number.
    {u"Line %1 of the settings file holds no readable text and was left out.",
     u"Zeile %1 der Settings-Datei enthält keinen lesbaren Text und wurde ausgelassen."},
    // %1 stands for the value the field showed as it took the focus.
    {u"It showed %1. Type a new value, or leave the field to keep it.",
     u"Es zeigte %1. Geben Sie einen neuen Wert ein, oder verlassen Sie das Feld, um ihn zu "
     u"behalten."},
    // %1 stands for the action, %2 for its date, %3 for its time of day.
    {u"%1 is to run on %2 at %3. Reset stops it and puts the current time into the fields. Reset "
     u"anyway?",
     u"%1 soll am %2 um %3 ausgeführt werden. Reset stoppt das und setzt die aktuelle Zeit in die "
     u"Felder. Trotzdem zurücksetzen?"},
    {u"This desktop has no tray to bring the window back from: it is minimized instead of hidden.",
     u"Diese Arbeitsoberfläche hat keinen Infobereich (Tray), aus dem das Fenster zurückkäme: Es "
     u"wird minimiert statt versteckt."},
    {u"Show", u"Anzeigen"},
    // %1 stands for the system's reason.
    {u"The command was not started, so the action did not run: %1",
     u"Der Befehl wurde nicht gestartet, die Aktion ist also nicht ausgeführt worden: %1"},
    // %1 stands for the date, %2 for the time of day.
    {u"The event is today, %1, at %2.", u"Das Ereignis ist heute, %1, um %2."},
    {u"%2 has passed today: the event is tomorrow, %1, at %2.",
     u"%2 ist heute schon vorbei: Das Ereignis ist morgen, %1, um %2."},
    // %1 stands for the action, %2 for the date and %3 for the time of day it started.
    {u"%1 is running (started on %2 at %3).", u"%1 läuft (gestartet am %2 um %3)."},
    // %1 stands for the command line.
    {u"The running command was stopped: %1", u"Der laufende Befehl wurde gestoppt: %1"},
    // %1 stands for what the system answered.
    {u"Suspend is not in the action list: the system does not let this user suspend the "
     u"computer (%1).",
     u"Suspend steht nicht in der Aktionsliste: Das System lässt diesen Benutzer den Rechner "
     u"nicht in den Bereitschaftsmodus versetzen (%1)."},
    // %1 stands for the reason.
    {u"Lock is not in the action list: %1.", u"Lock steht nicht in der Aktionsliste: %1."},
    // %1 stands for the action.
    {u"%1 was asked of the system.", u"%1 wurde beim System angefordert."},
    // %1 stands for the action, %2 for the system's reason.
    {u"%1 failed: %2", u"%1 ist fehlgeschlagen: %2"},
    // %1 stands for the action, %2 for its new date, %3 for its new time of day, %4 for the wait.
    {u"The clock was set to another time. %1 keeps the seconds it had left, as it counts a "
     u"duration: it now runs on %2 at %3, in %4.",
     u"Die Uhr wurde umgestellt. %1 behält die Sekunden, die ihm blieben, da es eine Dauer zählt: "
     u"Es wird jetzt am %2 um %3 ausgeführt, in %4."},
    // %1 stands for the zone's name as the computer gives it, %2 for the zone used, with its
    // offset.
    {u"The time zone \"%1\" of this computer cannot be read; Vantorel uses %2 instead.",
     u"Die Zeitzone „%1“ dieses Rechners ist nicht lesbar; Vantorel verwendet stattdessen %2."},
    // %1 stands for the settings file.
    {u"The settings file %1 is written in UTF-16 big-endian, which Vantorel cannot read. It is "
     u"replaced by a file with the default settings.",
     u"Die Settings-Datei %1 ist in UTF-16 Big-Endian geschrieben, das Vantorel nicht lesen kann. "
     u"Sie wird durch eine Datei mit den Standardeinstellungen ersetzt."},
    // %1 stands for the settings file.
    {u"The lines of the settings file %1 end in a carriage return alone (CR), which Vantorel does "
     u"not take for the end of a line. The settings it could not read keep their defaults, and "
     u"closing writes the file anew with the settings in use.",
     u"Die Zeilen der Settings-Datei %1 enden mit einem bloßen Wagenrücklauf (CR), den Vantorel "
     u"nicht als Zeilenende nimmt. Die Einstellungen, die es nicht lesen konnte, behalten ihre "
     u"Standardwerte, und beim Beenden wird die Datei mit den geltenden Einstellungen neu "
     u"geschrieben."},
    {u"From now", u"Ab jetzt"},
    {u"Makes the fields a duration from now: days, hours, minutes and seconds (year and month are "
     u"not used)",
     u"Macht die Felder zu einer Dauer ab jetzt: Tage, Stunden, Minuten und Sekunden (Jahr und "
     u"Monat werden nicht benutzt)"},
    {u"From now: the fields hold a duration in days, hours, minutes and seconds, which Start "
     u"counts from the moment it is pressed.",
     u"Ab jetzt: Die Felder enthalten eine Dauer in Tagen, Stunden, Minuten und Sekunden, die "
     u"Start vom Moment des Drückens an zählt."},
    {u"The fields hold the date and time of the event again.",
     u"Die Felder enthalten wieder Datum und Uhrzeit des Ereignisses."},
    {u"The duration from now is zero. Please enter at least one second.",
     u"Die Dauer ab jetzt ist null. Bitte geben Sie mindestens eine Sekunde ein."},
    // %1 stands for the action, %2 for its date, %3 for its time of day, %4 for the command that
    // stops it.
    {u"%1 will run on %2 at %3. Vantorel waits for it without a window; \"%4\" stops it.",
     u"%1 wird am %2 um %3 ausgeführt. Vantorel wartet ohne Fenster darauf; \"%4\" bricht es "
     u"ab."},
    // %1 stands for the action, %2 for its date, %3 for its time of day.
    {u"The display went away; %1 still runs on %2 at %3, without a window.",
     u"Die Anzeige ist weggefallen; %1 wird trotzdem am %2 um %3 ausgeführt, ohne Fenster."},
    {u"The warning has come; no desktop notification could show it.",
     u"Die Warnung ist gekommen; keine Desktop-Benachrichtigung konnte sie zeigen."},
    // %1 stands for the action, %2 for the program, as "firefox (PID 4242)".
    {u"%1 will run when %2 ends, after a warning.",
     u"%1 wird ausgeführt, wenn %2 endet, nach einer Warnung."},
    // %1 stands for the action, %2 for the program.
    {u"%1 when %2 ends", u"%1, wenn %2 endet"},
    // %1 stands for the program, %2 for the time it ended, %3 for ", exit status 0" or nothing,
    // %4 for the action, %5 for the wait.
    {u"%1 ended at %2%3. %4 now runs in %5, unless you cancel or postpone it.",
     u"%1 hat um %2 geendet%3. %4 wird jetzt in %5 ausgeführt, wenn Sie es nicht abbrechen "
     u"oder verschieben."},
    // %1 stands for the exit status.
    {u", exit status %1", u", Rückgabewert %1"},
    // %1 stands for the action, %2 for the program.
    {u"There is nothing to postpone yet: %1 waits for %2 to end.",
     u"Es gibt noch nichts zu verschieben: %1 wartet darauf, dass %2 endet."},
    // %1 stands for the process id or the program's name.
    {u"No running program matches %1.", u"Kein laufendes Programm passt zu %1."},
    // %1 stands for the action, %2 for the program, %3 for the command that stops it.
    {u"%1 will run when %2 ends, after a warning. Vantorel waits for it without a window; \"%3\" "
     u"stops it.",
     u"%1 wird ausgeführt, wenn %2 endet, nach einer Warnung. Vantorel wartet ohne Fenster "
     u"darauf; \"%3\" bricht es ab."},
}};

constexpr std::array<TextPair, GroupBoxCount> GroupBoxCaptions{{
    {u"Control", u"Steuerung"},
    {u"Action", u"Aktion"},
    {u"User Input", u"Benutzereingaben"},
    {u"Status", u"Status"},
    {u"Information and Errors", u"Informationen und Fehler"},
}};

// In the order of the button colour table: the four main buttons, Validate, the seven
// plus buttons, the seven minus buttons, Loop. The language button names the language
// it switches to.
constexpr std::array<TextPair, ButtonCount> ButtonCaptions{{
    {u"Start", u"Start"},
    {u"Reset", u"Reset"},
    {u"Help", u"Hilfe"},
    {u"German", u"Englisch"},
    {u"Validate", u"Prüfen"},
    {u"+", u"+"},
    {u"+", u"+"},
    {u"+", u"+"},
    {u"+", u"+"},
    {u"+", u"+"},
    {u"+", u"+"},
    {u"+", u"+"},
    {u"-", u"-"},
    {u"-", u"-"},
    {u"-", u"-"},
    {u"-", u"-"},
    {u"-", u"-"},
    {u"-", u"-"},
    {u"-", u"-"},
    {u"Loop", u"Schleife"},
}};

// The six field captions, then the title of the value display.
constexpr std::array<TextPair, LabelCount> LabelCaptions{{
    {u"Year", u"Jahr"},
    {u"Month", u"Monat"},
    {u"Day", u"Tag"},
    {u"Hour", u"Stunde"},
    {u"Min", u"Min"},
    {u"Sec", u"Sec"},
    {u"Remainig Seconds", u"Verbleibende Sek"},
}};

// Start, Reset, Help, language, Invisible, Validate, plus year to plus loop time,
// minus year to minus loop time, Loop. Only the plus-hour button warns of its carry.
constexpr std::array<TextPair, ToolTipCount> ToolTips{{
    {u"Starts the Vantorel", u"Startet den Vantorel"},
    {u"Resets the user input and stops an armed action",
     u"Resetiert die Benutzereingaben und stoppt eine geplante Aktion"},
    {u"Opens the Help file", u"Öffnet die Hilfe Datei"},
    {u"Switches the output language between German and English",
     u"Schaltet die Ausgabesprache zwischen Deutsch und Englisch um"},
    {u"Hides the Vantorel window after starting the countdown",
     u"Macht das Vantorel Fenster unsichtbar nach dem Start des Countdowns"},
    {u"Checks the user input and calculates the remaining time",
     u"Überprüft die Benutzereingaben und berechnet die verbleibende Zeit"},
    {u"Increments by one year", u"Inkrementiert um ein Jahr"},
    {u"Increments by one month", u"Inkrementiert um einen Monat"},
    {u"Increments by one day", u"Inkrementiert um einen Tag"},
    {u"Attention, runs over: Hour 23 => Hour 0 => Days => Months => Years",
     u"Achtung, läuft über: Stunde 23 => Stunde 0 => Tage => Monate => Jahre"},
    {u"Increments by one minute", u"Inkrementiert um eine Minute"},
    {u"Increments by one second", u"Inkrementiert um eine Sekunde"},
    {u"Increments processing loop by one second (range: 1 to 60 sec; will be saved in settings)",
     u"Inkrementiert die Verarbeitungsschleife um eine Sekunde (Bereich: 1 bis 60 Sek.; wird in "
     u"den Einstellunghen gespeichert)"},
    {u"Decrements by one year", u"Dekrementiert um ein Jahr"},
    {u"Decrements by one month", u"Dekrementiert um einen Monat"},
    {u"Decrements by one day", u"Dekrementiert um einen Tag"},
    {u"Decrements by one hour", u"Dekrementiert um eine Stunde"},
    {u"Decrements by one minute", u"Dekrementiert um eine Minute"},
    {u"Decrements by one second", u"Dekrementiert um eine Sekunde"},
    {u"Decrements processing loop by one second (range: 1 to 60 sec; will be saved in settings)",
     u"Dekrementiert die Verarbeitungsschleife um eine Sekunde (Bereich: 1 bis 60 Sek.; wird in "
     u"den Einstellunghen gespeichert)"},
    {u"Shows the current value (in seconds) within a listbox output",
     u"Zeigt den aktuellen Wert (in Sekunden) in einer Listboxausgabe"},
}};

QString TextOf(const TextPair &pair, Language language) {
    return (language == Language::English ? pair.english : pair.german).toString();
}

// Replaces every element in one pass, so a table never mixes two languages.
template <std::size_t Count>
void SelectRow(std::array<QString, Count> &current, const std::array<TextPair, Count> &fixed,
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
