// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DateTimeTestTypes.h"
#include "datetime/FieldEntry.h"
#include "support/TestMain.h"
#include "texts/TextTables.h"

#include <QTest>

#include "datetime/FieldTexts.h"
#include "datetime/InputState.h"
#include <QObject>

// Checks what happens to one field of a date and time while the user edits it and when the user
// leaves it. Each test starts from the same accepted time, which init() puts into both the input
// state and the field texts. BeginFieldEntry then notes the text on show, the test replaces that
// text, and FinishFieldEntry judges it, correcting the field and the state in place. The verdict
// it returns is what RejectionLine turns into a message. The functions ending in _data supply the
// rows for the tests of the same name.
class TestFieldEntry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void judgesTheEntry_data();
    void judgesTheEntry();
    void untouchedFieldGetsItsTextBack_data();
    void untouchedFieldGetsItsTextBack();
    void takingTheFocusSetsTheDeadline();
    void oneDigitEntryRefreshesEveryFallback();
    void longerEntryKeepsTheFallbacks();
    void rejectionLines_data();
    void rejectionLines();
    void rejectionLineFollowsTheLanguage();
    void emptyFieldWithNothingToRestoreEndsWithAValue();

private:
    // A field that took the focus, was emptied and then received typed.
    void type(Field field, const QString &typed);

    // Carries the last accepted time and the focus deadline from one call to the next, so tests
    // with two entries in a row depend on it being kept between them.
    InputState m_state;
    FieldTexts m_fields;
};

namespace {

// Month, hour and second have one digit here, so a restored field also shows the padding: 9 has to
// come back as 09 and 3 as 03.
const LocalTime StartTime{2023, 9, 27, 9, 10, 3};

} // namespace

// Qt Test runs this before each test and before each row of a table, so an entry accepted in one
// row cannot become the fallback of the next.
void TestFieldEntry::init() {
    m_state = InputState{};
    m_state.lastAccepted = StartTime;
    m_fields = FieldTextsOf(StartTime);
}

void TestFieldEntry::type(Field field, const QString &typed) {
    // This has to come before the assignment below, because it hands over the text still on show.
    // That text is what a field left empty gets back.
    BeginFieldEntry(m_state, field, m_fields[field], 1);
    m_fields[field] = typed;
}

void TestFieldEntry::judgesTheEntry_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<FieldVerdict::Kind>("kind");
    QTest::addColumn<QString>("shownAfter");

    using Kind = FieldVerdict::Kind;
    // An accepted entry of one digit is padded to two, while an entry of two or more digits stays
    // as typed.
    QTest::newRow("one digit gets a zero") << Field::Month << "7" << Kind::Accepted << "07";
    QTest::newRow("two digits stay") << Field::Month << "07" << Kind::Accepted << "07";
    QTest::newRow("hour 00") << Field::Hour << "00" << Kind::Accepted << "00";
    QTest::newRow("hour 0") << Field::Hour << "0" << Kind::Accepted << "00";
    // The next two rows are the ends of the accepted range of years, both included; 2010 and 3001
    // further down fall outside it.
    QTest::newRow("lowest year") << Field::Year << "2015" << Kind::Accepted << "2015";
    QTest::newRow("highest year") << Field::Year << "3000" << Kind::Accepted << "3000";
    // The day is judged on its own and not against the month: the start time lies in September,
    // which has 30 days, and 31 is accepted all the same.
    QTest::newRow("day 31") << Field::Day << "31" << Kind::Accepted << "31";
    // The value counts and not the length: 0059 is 59, which is in range, and its zeros are left
    // in place.
    QTest::newRow("leading zeros kept") << Field::Second << "0059" << Kind::Accepted << "0059";
    // A refused entry gives way to the number from the start time, so the last column holds 2023,
    // 27, 09, 10 or 03 from here on, depending on the field.
    QTest::newRow("one-digit year too small") << Field::Year << "5" << Kind::TooSmall << "2023";
    QTest::newRow("year too small") << Field::Year << "2010" << Kind::TooSmall << "2023";
    QTest::newRow("year too big") << Field::Year << "3001" << Kind::TooBig << "2023";
    QTest::newRow("day 0") << Field::Day << "0" << Kind::TooSmall << "27";
    QTest::newRow("day 32") << Field::Day << "32" << Kind::TooBig << "27";
    QTest::newRow("hour 24") << Field::Hour << "24" << Kind::TooBig << "09";
    QTest::newRow("minute 60") << Field::Minute << "60" << Kind::TooBig << "10";
    QTest::newRow("month 13") << Field::Month << "13" << Kind::TooBig << "09";
    // A number too long for 32 bits still consists of digits, so it has to be called too big and
    // not unreadable.
    QTest::newRow("beyond 32 bits") << Field::Second << "99999999999" << Kind::TooBig << "03";
    QTest::newRow("minus sign") << Field::Minute << "-1" << Kind::NotDigits << "10";
    QTest::newRow("plus sign") << Field::Minute << "+1" << Kind::NotDigits << "10";
    QTest::newRow("decimal point") << Field::Minute << "1.5" << Kind::NotDigits << "10";
    QTest::newRow("blank") << Field::Minute << " " << Kind::NotDigits << "10";
    QTest::newRow("letter after digit") << Field::Month << "1a" << Kind::NotDigits << "09";
    // U+0663 is a decimal digit in Unicode, so a test with QChar::isDigit would let it through.
    // Only 0 to 9 count here.
    QTest::newRow("other script's digit")
        << Field::Day << QString(QChar(0x0663)) << Kind::NotDigits << "27";
}

void TestFieldEntry::judgesTheEntry() {
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(FieldVerdict::Kind, kind);
    QFETCH(QString, shownAfter);

    type(field, typed);
    const FieldVerdict verdict = FinishFieldEntry(m_state, field, m_fields);

    QCOMPARE(verdict.kind, kind);
    // The field may have been overwritten by now, so the verdict has to keep the text as it was
    // typed.
    QCOMPARE(verdict.judgedText, typed);
    QCOMPARE(m_fields[field], shownAfter);
}

// A line edit may report its emptied text as a null or as an empty string.
void TestFieldEntry::untouchedFieldGetsItsTextBack_data() {
    QTest::addColumn<QString>("left");

    QTest::newRow("null") << QString();
    // Cutting the only character off a string leaves it empty without making it null.
    QTest::newRow("empty") << QString(u'x').chopped(1);
}

void TestFieldEntry::untouchedFieldGetsItsTextBack() {
    QFETCH(QString, left);
    // Makes sure that the two rows really differ, since QString treats null and empty as equal
    // when they are compared.
    QCOMPARE(left.isNull(), QByteArray(QTest::currentDataTag()) == "null");

    type(Field::Month, left);

    const FieldVerdict verdict = FinishFieldEntry(m_state, Field::Month, m_fields);

    QVERIFY(verdict.accepted());
    QCOMPARE(m_fields[Field::Month], "09");
}

// With the focus taken at tick 100, the deadline is 100 + 20 * 4 = 180.
void TestFieldEntry::takingTheFocusSetsTheDeadline() {
    BeginFieldEntry(m_state, Field::Day, m_fields[Field::Day], 100);

    // Twenty seconds of four ticks.
    QCOMPARE(m_state.focusDeadline, 180);
}

void TestFieldEntry::oneDigitEntryRefreshesEveryFallback() {
    // A year typed whole is not a fallback yet; the one-digit month entry takes it along.
    type(Field::Year, "2024");
    FinishFieldEntry(m_state, Field::Year, m_fields);
    // One digit is enough to make all six fields the new fallback, so the year 2024 is taken over
    // together with month 7.
    type(Field::Month, "7");
    FinishFieldEntry(m_state, Field::Month, m_fields);

    QCOMPARE(m_state.lastAccepted, (LocalTime{2024, 7, 27, 9, 10, 3}));

    // 1999 lies below the lowest year and is refused. The field returns to 2024 and not to the
    // 2023 of the start time, which shows that the fallback has moved.
    type(Field::Year, "1999");
    FinishFieldEntry(m_state, Field::Year, m_fields);
    QCOMPARE(m_fields[Field::Year], "2024");
}

void TestFieldEntry::longerEntryKeepsTheFallbacks() {
    // 11 is accepted and stays in the field, but an entry of two digits leaves the fallback at
    // month 9.
    type(Field::Month, "11");
    FinishFieldEntry(m_state, Field::Month, m_fields);
    QCOMPARE(m_state.lastAccepted, StartTime);

    type(Field::Month, "13");
    FinishFieldEntry(m_state, Field::Month, m_fields);

    // The field held 11 before the refused 13, yet it goes back to the last fallback and not to
    // the text shown before.
    QCOMPARE(m_fields[Field::Month], "09");
}

void TestFieldEntry::rejectionLines_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");

    QTest::newRow("not digits")
        << Field::Month << "1a"
        << "Input error in box: Month. The input string was: 1a. Please repeat the input.";
    QTest::newRow("too small")
        << Field::Year << "2010"
        << "Input error in box: Year. The input number was too small: 2010. Please repeat the "
           "input.";
    QTest::newRow("too big")
        << Field::Hour << "24"
        << "Input error in box: Hour. The input number was too big: 24. Please repeat the input.";
    // The message prints the number, which is held at the largest signed 32-bit value, and not the
    // digits typed.
    QTest::newRow("too big reports the 32-bit limit")
        << Field::Second << "99999999999"
        << "Input error in box: Sec. The input number was too big: 2147483647. Please repeat "
           "the input.";
    // The number is printed here too, so 00 appears as 0. An entry that is not a number is quoted
    // as typed.
    QTest::newRow("small number written without its zeros")
        << Field::Day << "00"
        << "Input error in box: Day. The input number was too small: 0. Please repeat the input.";
}

void TestFieldEntry::rejectionLines() {
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(QString, line);

    TextTables texts;
    texts.selectAll(Language::English);
    type(field, typed);
    const FieldVerdict verdict = FinishFieldEntry(m_state, field, m_fields);

    QCOMPARE(RejectionLine(texts, field, verdict), line);
}

void TestFieldEntry::rejectionLineFollowsTheLanguage() {
    TextTables texts;
    texts.selectAll(Language::German);
    type(Field::Month, "1a");
    const FieldVerdict verdict = FinishFieldEntry(m_state, Field::Month, m_fields);

    const QString line = RejectionLine(texts, Field::Month, verdict);

    // The line is put together from three message pieces with the field's name and the typed text
    // between them, so the expected text takes the pieces from the same tables.
    QCOMPARE(line, TextTables::message(Msg::InputErrorInBox, Language::German) + "Monat" +
                       TextTables::message(Msg::InputStringWas, Language::German) + "1a" +
                       TextTables::message(Msg::RepeatInput, Language::German));
}

void TestFieldEntry::emptyFieldWithNothingToRestoreEndsWithAValue() {
    // Cleared before the focus is taken, so that BeginFieldEntry has no text to keep for later.
    m_fields[Field::Second].clear();
    type(Field::Second, QString());
    const FieldVerdict verdict = FinishFieldEntry(m_state, Field::Second, m_fields);
    QVERIFY(verdict.accepted());
    // The last accepted second is 3, but an empty field does not fall back on it: it ends as 00.
    QCOMPARE(m_fields[Field::Second], "00");
}

VANTOREL_TEST_CLASS(TestFieldEntry)

#include "tst_FieldEntry.moc"
