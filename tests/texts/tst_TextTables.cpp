// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"
#include "texts/TextTables.h"

#include <QTest>

#include <QObject>
#include <array>

// Checks the English and German catalog of TextTables by two routes: the static message() with an
// explicit language, and the current rows an object holds after selectAll or selectMessages. A
// Table and an int index together address one entry; LengthOf bounds the index and CurrentText
// turns the pair into the matching accessor call, so the same loops can walk all five tables. A
// slot whose name has a _data partner runs once for each row that the partner adds. Failures
// inside loops are located by the text from Where, since the loop itself leaves no other trace of
// the entry.
class TestTextTables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fixedRowsHoldTheTexts_data();
    void fixedRowsHoldTheTexts();
    void blanksAtTheEndsAreExactlyTheListedOnes();
    void helpFailureTakesThePathOfTheDocument();
    void folderFailureTakesFolderAndErrorOnce();
    void currentRowsAreEmptyBeforeSelection();
    void onlyExactEnglishSelectsEnglish_data();
    void onlyExactEnglishSelectsEnglish();
    void selectMessagesLeavesCaptionsEmpty();
    void selectionReplacesTheWholeRow();
    void noEntryIsEmptyButTheUnusedOne_data();
    void noEntryIsEmptyButTheUnusedOne();
};

using namespace Qt::StringLiterals;

namespace {

// The numeric values show up in failure texts, from 0 for Messages to 4 for ToolTips. A new
// enumerator also needs an entry in AllTables and a case in both LengthOf and CurrentText.
enum class Table { Messages, GroupBoxes, Buttons, Labels, ToolTips };

// The exhaustive loops walk this list and not the enum, so a table left out here would go
// unchecked without any test failing.
constexpr std::array AllTables{Table::Messages, Table::GroupBoxes, Table::Buttons, Table::Labels,
                               Table::ToolTips};

// Gives the exclusive upper bound for the index loops. The switch has no default, which lets a
// compiler warn when an enumerator has no case.
int LengthOf(Table table) {
    switch (table) {
    case Table::Messages:
        return MessageCount;
    case Table::GroupBoxes:
        return GroupBoxCount;
    case Table::Buttons:
        return ButtonCount;
    case Table::Labels:
        return LabelCount;
    case Table::ToolTips:
        return ToolTipCount;
    }
    // Reached only with a value outside the enumerators; a length of 0 then makes the index loops
    // run no rounds.
    return 0;
}

// Reads from the rows currently selected in the object, so the result depends on an earlier select
// call. Only message() takes the Msg enum, hence the cast there, while the other four accessors
// take the plain index.
QString CurrentText(const TextTables &tables, Table table, int index) {
    switch (table) {
    case Table::Messages:
        return tables.message(static_cast<Msg>(index));
    case Table::GroupBoxes:
        return tables.groupBoxCaption(index);
    case Table::Buttons:
        return tables.buttonCaption(index);
    case Table::Labels:
        return tables.labelCaption(index);
    case Table::ToolTips:
        return tables.toolTip(index);
    }
    return {};
}

// Starts from a fresh object each time, so no text from an earlier selection can be left in the
// result. That makes it the reference for the test that switches languages.
TextTables SelectedTables(Language language) {
    TextTables tables;
    tables.selectAll(language);
    return tables;
}

// Builds the location printed on failure: Labels with index 6 gives "table 3, index 6". Callers
// use constData() on the temporary within the same expression, because the pointer dies with the
// array.
QByteArray Where(Table table, int index) {
    return "table " + QByteArray::number(static_cast<int>(table)) + ", index " +
           QByteArray::number(index);
}

} // namespace

// The test columns store these enums by their metatype. The macro has to stand outside any
// namespace, which is why it comes after the unnamed one is closed.
Q_DECLARE_METATYPE(Table)
Q_DECLARE_METATYPE(Language)

void TestTextTables::fixedRowsHoldTheTexts_data() {
    // The values streamed into a row are matched to the columns by position and type, so each row
    // has to give table, index, English and German in this order.
    QTest::addColumn<Table>("table");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // Turns the Msg entry into the int that the index column expects and fixes the table to
    // Messages. The number at the start of a row's name is only a label; the entry that is checked
    // comes from the enumerator.
    const auto message = [](const char *name, Msg entry, const QString &english,
                            const QString &german) {
        QTest::newRow(name) << Table::Messages << static_cast<int>(entry) << english << german;
    };
    message("0 loop time title", Msg::LoopTimeTitle, u"Loop Time [sec]"_s,
            u"Schleifenzeit [sec]"_s);
    message("1 trailing blank", Msg::InputErrorInBox, u"Input error in box: "_s,
            u"Eingabefehler im Feld: "_s);
    // The umlauts and the sharp s are written directly in the literals, so the compiler has to
    // read this source as UTF-8 for the comparison to hold.
    message("5 sharp s", Msg::NumberTooBig, u". The input number was too big: "_s,
            u". Die eingegebene Zahl war zu groß: "_s);
    message("6 quotes and umlaut", Msg::ValidatePressed, u"The 'Validate' button was pressed."_s,
            u"Der 'Prüfen' Button wurde gedrückt."_s);
    message("10 trailing blank", Msg::LanguagePressed, u"The 'Language' button was pressed. "_s,
            u"Der 'Sprache' Button wurde gedrückt. "_s);
    // Only the German text has brackets. The two languages therefore differ clearly here, and the
    // selection tests further down use this entry to tell which one is active.
    message("14 German bracketed", Msg::DistanceUnits,
            u"Years - Months - Days; Hours : Minutes : Seconds"_s,
            u"[Jahre - Monate - Tage; Stunden : Minuten : Sekunden]"_s);
    message("15 umlaut", Msg::EventInPast,
            u"Error. The event date lies in the past. Please revise your input."_s,
            u"Fehler. Das Ereignis liegt in der Vergangenheit. Bitte überarbeiten Sie Ihre "
            u"Eingabe."_s);
    message("17 leading blank", Msg::Seconds, u" seconds"_s, u" Sekunden"_s);
    message("20 leading blank", Msg::SecondsUntilHiding,
            u" seconds until minimizing/hiding the Vantorel window"_s,
            u" Sekunden bis zum Verkleinern/Verstecken des Vantorel Fensters"_s);
#ifdef Q_OS_WIN
    // The wording depends on the platform, and a build contains just one of the two rows. Both
    // variants end in a blank, so the list of trailing blanks can name entry 21 without a platform
    // switch.
    message("21 Windows error code", Msg::SettingsOpenFailed,
            u"Attention, the settings-file could not be opened. A new one will be created now. "
            u"The Windows error code was: "_s,
            u"Achtung, die Settings-Datei konnte nicht geöffnet werden. Es wird jetzt eine neue "
            u"Datei erzeugt. Der Windows Fehlercode war: "_s);
#else
    message("21 error code", Msg::SettingsOpenFailed,
            u"Attention, the settings-file could not be opened. A new one will be created now. "
            u"The error code was: "_s,
            u"Achtung, die Settings-Datei konnte nicht geöffnet werden. Es wird jetzt eine neue "
            u"Datei erzeugt. Der Fehlercode war: "_s);
#endif
    // The number follows directly, so the words that name it come first in both languages.
    message("22 error code before the number", Msg::CommandsOpenFailed,
            u"Attention, the commands-file could not be opened. A new one will be created now. "
            u"The error code was: "_s,
            u"Achtung, die Befehle-Datei konnte nicht geöffnet werden. Es wird jetzt eine neue "
            u"Befehle-Datei erzeugt. Der Fehlercode war: "_s);
    // The comparison is exact to the character, so a spelling changed in the catalog has to be
    // changed in this row in the same step.
    message("29 typo", Msg::CouldNotDelete,
            u"Attention, the following file could not be deleted within the _Exports "
            u"sub-directoty: "_s,
            u"Achtung, die folgende Datei im _Exports Unterverzeichnis konnte nicht gelöscht "
            u"werden: "_s);
#ifdef Q_OS_WIN
    message("30 Windows error code", Msg::ErrorCodeWas, u"The published Windows error code was: "_s,
            u"Der ausgegebene Windows Fehlercode war: "_s);
#else
    message("30 error code", Msg::ErrorCodeWas, u"The published error code was: "_s,
            u"Der ausgegebene Fehlercode war: "_s);
#endif
    message("32 typo", Msg::LanguageFromNow, u"The applicable language is from now: "_s,
            u"Die Ausgabesprache is von nun an: "_s);
    message("33 typos", Msg::CheckmarkSet, u"The checkbox was cliced. The checkmark is set now."_s,
            u"Die Checkbox wurde angeklick. Das Häkchen ist jetzt gesetzt."_s);
    // The blank at the end belongs to the German text alone, which is why 35 stands in germanOnly
    // and not in trailingInBoth.
    message("35 trailing blank in German only", Msg::SettingsRead,
            u"The settings-file was successfully opened and read."_s,
            u"Die Settings-Datei wurde erfolgreich geöffnet und gelesen. "_s);
    // The row compares the unfilled text with its %1 still in place;
    // helpFailureTakesThePathOfTheDocument checks what comes out once a path is put in.
    message("38 path placeholder", Msg::HelpOpenFailed,
            u"The attempt to open the Help.pdf file was not successful. Please navigate with your "
            u"file browser to the %1 file and open it with your default PDF application."_s,
            u"Der Versuch, die Help.pdf-Datei zu öffnen, war nicht erfolgreich. Bitte navigieren "
            u"Sie mit Ihrem Dateibrowser zur Datei %1 und öffnen Sie sie mit Ihrem "
            u"Standard-PDF-Editor."_s);
    message("41 sharp s", Msg::ManualTermination,
            u"Manual termination of the Vantorel application."_s,
            u"Manuelles Schließen der Vantorel Anwendung."_s);
    message("43 thirty hyphens", Msg::SeparatorItem, QString(30, u'-'), QString(30, u'-'));
    message("44 capital umlaut", Msg::DirectoryItem, u"Open Vantorel Directory"_s,
            u"Öffne das Vantorel Verzeichnis"_s);
    // This text ends in a blank and the next one begins with one, so a value set between the two
    // is spaced on both sides.
    message("45 typo, trailing blank", Msg::NotAnActionBefore,
            u"Attention, please select one of the shutdown actions. "_s,
            u"Achtung, bitte wählen sie eine der Shutdow Aktionen. "_s);
    message("46 leading blank", Msg::NotAnActionAfter, u" is not a shutdown action."_s,
            u" ist keine Shutdown Aktion."_s);
    // A null QString compares equal to an empty one, so the row holds for either.
    // noEntryIsEmptyButTheUnusedOne makes its single exception for this entry.
    message("47 empty", Msg::Unused, QString(), QString());
    message("49 file not written", Msg::FileNotWritten,
            u"Attention, the following file could not be written: "_s,
            u"Achtung, die folgende Datei konnte nicht geschrieben werden: "_s);
    message("50 line number placeholder", Msg::NulInCommandLine,
            u"Error in the commands file: line %1 contains a NUL character and was skipped."_s,
            u"Fehler in der Befehle-Datei: Zeile %1 enthält ein NUL-Zeichen und wurde "
            u"übersprungen."_s);
    // Both placeholders must survive in both languages, since the folder and the error are filled
    // in by one arg() call with two values.
    message("51 folder and error placeholders", Msg::FolderUnusable,
            u"Attention, the folder %1 cannot be created or written to, so nothing can be saved "
            u"in it. The error code was: %2"_s,
            u"Achtung, der Ordner %1 kann nicht angelegt oder beschrieben werden, daher kann "
            u"darin nichts gespeichert werden. Der Fehlercode war: %2"_s);

    // The four caption tables have no enum here, so their rows give the plain index. Moving a
    // caption within its table means changing the index in these rows too.
    QTest::newRow("group box 4") << Table::GroupBoxes << 4 << u"Information and Errors"_s
                                 << u"Informationen und Fehler"_s;
    // The caption names the language the button leads to, not the active one: "German" while
    // English is selected and "Englisch" while German is.
    QTest::newRow("language button") << Table::Buttons << 3 << u"German"_s << u"Englisch"_s;
    QTest::newRow("validate button") << Table::Buttons << 4 << u"Validate"_s << u"Prüfen"_s;
    // This row and the next one fix the border between the plus and minus captions at 11 and 12.
    // Their texts are the same in both languages, so they say nothing about the language chosen.
    QTest::newRow("last plus button") << Table::Buttons << 11 << u"+"_s << u"+"_s;
    QTest::newRow("first minus button") << Table::Buttons << 12 << u"-"_s << u"-"_s;
    QTest::newRow("loop button") << Table::Buttons << 19 << u"Loop"_s << u"Schleife"_s;
    QTest::newRow("minute label") << Table::Labels << 4 << u"Min"_s << u"Min"_s;
    QTest::newRow("value title typo")
        << Table::Labels << 6 << u"Remainig Seconds"_s << u"Verbleibende Sek"_s;
    QTest::newRow("help tooltip") << Table::ToolTips << 2 << u"Opens the Help file"_s
                                  << u"Öffnet die Hilfe Datei"_s;
    QTest::newRow("plus hour tooltip")
        << Table::ToolTips << 9
        << u"Attention, runs over: Hour 23 => Hour 0 => Days => Months => Years"_s
        << u"Achtung, läuft über: Stunde 23 => Stunde 0 => Tage => Monate => Jahre"_s;
    QTest::newRow("plus second tooltip") << Table::ToolTips << 11 << u"Increments by one second"_s
                                         << u"Inkrementiert um eine Sekunde"_s;
    QTest::newRow("minus loop tooltip typo")
        << Table::ToolTips << 19
        << u"Decrements processing loop by one second (range: 1 to 60 sec; will be saved in "
           u"settings)"_s
        << u"Dekrementiert die Verarbeitungsschleife um eine Sekunde (Bereich: 1 bis 60 Sek.; "
           u"wird in den Einstellunghen gespeichert)"_s;
    QTest::newRow("loop tooltip") << Table::ToolTips << 20
                                  << u"Shows the current value (in seconds) within a listbox "
                                     u"output"_s
                                  << u"Zeigt den aktuellen Wert (in Sekunden) in einer "
                                     u"Listboxausgabe"_s;
}

// Checks one row in both languages. Each QCOMPARE leaves the function when it fails, so a wrong
// English text hides the result for the German one.
void TestTextTables::fixedRowsHoldTheTexts() {
    QFETCH(Table, table);
    QFETCH(int, index);
    QFETCH(QString, english);
    QFETCH(QString, german);

    // Only messages can also be read without an object, by naming the language in the call. Those
    // rows are therefore checked by both routes, which must agree with the same literal.
    if (table == Table::Messages) {
        QCOMPARE(TextTables::message(static_cast<Msg>(index), Language::English), english);
        QCOMPARE(TextTables::message(static_cast<Msg>(index), Language::German), german);
    }
    QCOMPARE(CurrentText(SelectedTables(Language::English), table, index), english);
    QCOMPARE(CurrentText(SelectedTables(Language::German), table, index), german);
}

// Callers join the catalog pieces without separators of their own, so a blank too many
// or too few shows up in the middle of a line.
void TestTextTables::blanksAtTheEndsAreExactlyTheListedOnes() {
    // The numbers are message indexes, and the lists are complete: an entry that is missing from
    // them must have no blank at that end. Inserting a message in the middle of the enum shifts
    // the numbers after it.
    const QList<int> leading{17, 18, 19, 20, 39, 46, 54};
    const QList<int> trailingInBoth{1,  2,  4,  5,  10, 13, 16, 21, 22, 26,
                                    27, 28, 29, 30, 31, 32, 45, 49, 68};
    const QList<int> germanOnly{35, 36};

    // Walks the numeric values from 0 to MessageCount - 1, so new messages are checked as well and
    // need a place in the lists if they begin or end with a blank.
    for (int entry = 0; entry < MessageCount; ++entry) {
        const QString english = TextTables::message(static_cast<Msg>(entry), Language::English);
        const QString german = TextTables::message(static_cast<Msg>(entry), Language::German);
        const QByteArray where = "entry " + QByteArray::number(entry);
        // Comparing the two truth values catches both directions: a listed entry that lacks its
        // blank and an unlisted one that has gained it.
        QVERIFY2(english.startsWith(u' ') == leading.contains(entry), where.constData());
        QVERIFY2(german.startsWith(u' ') == leading.contains(entry), where.constData());
        QVERIFY2(english.endsWith(u' ') == trailingInBoth.contains(entry), where.constData());
        // For entry 35 the English check expects false, while here germanOnly turns the
        // expectation to true.
        QVERIFY2(german.endsWith(u' ') ==
                     (trailingInBoth.contains(entry) || germanOnly.contains(entry)),
                 where.constData());
    }
}

void TestTextTables::helpFailureTakesThePathOfTheDocument() {
    const QString path = u"/home/anna/Vantorel/_Help/Hilfe.pdf"_s;
    for (const Language language : {Language::English, Language::German}) {
        const QString filled = TextTables::message(Msg::HelpOpenFailed, language).arg(path);
        // A count of exactly 1 fails both when the placeholder is missing from a translation and
        // when it occurs twice.
        QCOMPARE(filled.count(path), 1);
        QVERIFY(!filled.contains(u"%1"));
        // The sample path holds "/_Help", so a match could come only from the catalog text around
        // the placeholder.
        QVERIFY(!filled.contains(u"._Help"));
    }
}

// A value that holds "%2" itself must not be taken for the second placeholder.
void TestTextTables::folderFailureTakesFolderAndErrorOnce() {
    const QString folder = u"/home/anna/100%2 sure/_Settings"_s;
    const QString error = u"13 (Permission denied)"_s;
    for (const Language language : {Language::English, Language::German}) {
        // The two-value arg() replaces both markers in one pass. Two chained calls would also fill
        // the "%2" inside the folder and turn it into "/home/anna/10013 (Permission denied)
        // sure/_Settings".
        const QString filled =
            TextTables::message(Msg::FolderUnusable, language).arg(folder, error);
        QCOMPARE(filled.count(folder), 1);
        // The error has to close the line in both languages, so no full stop or other text may
        // follow the second placeholder.
        QVERIFY(filled.endsWith(error));
        QCOMPARE(TextTables::message(Msg::NulInCommandLine, language).arg(7).count(u" 7 "), 1);
    }
}

// A newly built object must answer each valid index with an empty text instead of falling back to
// one of the languages. This also covers messages, which the static message() could already
// supply.
void TestTextTables::currentRowsAreEmptyBeforeSelection() {
    const TextTables tables;
    for (const Table table : AllTables) {
        for (int index = 0; index < LengthOf(table); ++index) {
            QVERIFY2(CurrentText(tables, table, index).isEmpty(), Where(table, index).constData());
        }
    }
}

// German is the fallback: case, surrounding blanks, the German word "Englisch" and an empty value
// all lead to it. Only the exact spelling "English" gives English.
void TestTextTables::onlyExactEnglishSelectsEnglish_data() {
    QTest::addColumn<QString>("currentLanguage");
    QTest::addColumn<Language>("expected");

    QTest::newRow("English") << u"English"_s << Language::English;
    QTest::newRow("lower case") << u"english"_s << Language::German;
    QTest::newRow("upper case") << u"ENGLISH"_s << Language::German;
    QTest::newRow("trailing blank") << u"English "_s << Language::German;
    QTest::newRow("leading blank") << u" English"_s << Language::German;
    QTest::newRow("Deutsch") << u"Deutsch"_s << Language::German;
    QTest::newRow("Englisch") << u"Englisch"_s << Language::German;
    QTest::newRow("empty") << QString() << Language::German;
}

void TestTextTables::onlyExactEnglishSelectsEnglish() {
    QFETCH(QString, currentLanguage);
    QFETCH(Language, expected);

    const Language language = LanguageOf(currentLanguage);
    QCOMPARE(language, expected);

    // Carries the result on into a selection, so that the mapping and the texts that follow from
    // it are checked together.
    const TextTables tables = SelectedTables(language);
    QCOMPARE(tables.message(Msg::DistanceUnits), TextTables::message(Msg::DistanceUnits, expected));
    // The expected caption looks swapped because button 3 names the other language.
    QCOMPARE(tables.buttonCaption(3), expected == Language::English ? u"German"_s : u"Englisch"_s);
}

// The settings reader selects the catalog before the window exists; the captions must
// wait for the first apply.
void TestTextTables::selectMessagesLeavesCaptionsEmpty() {
    TextTables tables;
    tables.selectMessages(Language::German);

    // Shows first that the selection took effect; without this, a selectMessages that did nothing
    // would pass the loop below.
    QCOMPARE(tables.message(Msg::DistanceUnits),
             u"[Jahre - Monate - Tage; Stunden : Minuten : Sekunden]"_s);
    for (const Table table : AllTables) {
        // The messages have just been filled, so the check for empty texts applies only to the
        // other four tables.
        if (table == Table::Messages) {
            continue;
        }
        for (int index = 0; index < LengthOf(table); ++index) {
            QVERIFY2(CurrentText(tables, table, index).isEmpty(), Where(table, index).constData());
        }
    }
}

// Switches one object to and fro and compares it with objects that were selected only once. An
// entry that kept its text from the previous language would differ from the reference.
void TestTextTables::selectionReplacesTheWholeRow() {
    const TextTables english = SelectedTables(Language::English);
    const TextTables german = SelectedTables(Language::German);

    TextTables switched;
    switched.selectAll(Language::English);
    switched.selectAll(Language::German);
    for (const Table table : AllTables) {
        for (int index = 0; index < LengthOf(table); ++index) {
            // QVERIFY2 with == is used in place of QCOMPARE because it can print the table and
            // index, which a plain comparison would not show.
            QVERIFY2(CurrentText(switched, table, index) == CurrentText(german, table, index),
                     Where(table, index).constData());
        }
    }

    // Goes back on the same object, as a row that is replaced properly in one direction could
    // still keep old texts in the other.
    switched.selectAll(Language::English);
    for (const Table table : AllTables) {
        for (int index = 0; index < LengthOf(table); ++index) {
            QVERIFY2(CurrentText(switched, table, index) == CurrentText(english, table, index),
                     Where(table, index).constData());
        }
    }
}

void TestTextTables::noEntryIsEmptyButTheUnusedOne_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("German") << Language::German;
}

void TestTextTables::noEntryIsEmptyButTheUnusedOne() {
    QFETCH(Language, language);

    const TextTables tables = SelectedTables(language);
    for (const Table table : AllTables) {
        for (int index = 0; index < LengthOf(table); ++index) {
            // The table has to match as well as the number, because the same index may be a valid
            // caption in another table.
            const bool unused = table == Table::Messages && index == static_cast<int>(Msg::Unused);
            // Works both ways: every other entry must have a text, and the unused one must stay
            // empty.
            QVERIFY2(CurrentText(tables, table, index).isEmpty() == unused,
                     Where(table, index).constData());
        }
    }
}

// A class with Q_OBJECT in a .cpp file needs the moc output included at the end of that same file;
// without it the meta-object code of the class would be missing when linking.
VANTOREL_TEST_CLASS(TestTextTables)

#include "tst_TextTables.moc"
