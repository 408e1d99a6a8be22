// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/FieldTexts.h"
#include "datetime/InputState.h"
#include "support/DialogInput.h"
#include "support/TestMain.h"

#include <QObject>
#include <QRegularExpression>

// Drives the date and time fields of the dialog with keys, clicks and clock ticks and checks which
// text an entry ends with. A test starts its own harness, types into a field and then ends the
// entry by clicking the background, pressing a button or letting the focus deadline run out. A
// value that fails its check is reported in the information list and replaced by the field's
// fallback. The expected texts rest on the harness clock, which starts at 2023-09-27 09:10:03.
class TestInputFieldsDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rejectedEntryIsReportedAndReset_data();
    void rejectedEntryIsReportedAndReset();
    void gainingTheFocusEmptiesAndAnUntouchedFieldGetsItsTextBack();
    void oneDigitEntryRefreshesTheFallbackValues();
    void focusDeadlineEndsAFinishedEntryTwentySecondsAfterTheLastKey();
    void clickOnValidateChecksTheFieldBeingEditedFirst();
    void anyTypedTextEndsInAValidValue_data();
    void anyTypedTextEndsInAValidValue();
    void textChangedWithoutTheFocusIsChecked_data();
    void textChangedWithoutTheFocusIsChecked();
};

using namespace DialogInput;

// The rows cover the three kinds of refusal, not a number, too small and too big, in both
// languages. The last column is the fallback, which here is the part of the start time that
// belongs to the field.
void TestInputFieldsDialog::rejectedEntryIsReportedAndReset_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fieldAfter");

    QTest::newRow("letter in the month")
        << false << "monthEdit"
        << "1a"
        << "Input error in box: Month. The input string was: 1a. Please repeat the input."
        << "09";
    QTest::newRow("year too small")
        << false << "yearEdit"
        << "2010"
        << "Input error in box: Year. The input number was too small: 2010. Please repeat the "
           "input."
        << "2023";
    QTest::newRow("hour too big")
        << false << "hourEdit"
        << "24"
        << "Input error in box: Hour. The input number was too big: 24. Please repeat the input."
        << "09";
    // Eleven digits exceed a 32-bit int. The message is expected to show the largest int,
    // 2147483647, so the reading must stop at that bound and not wrap round to a number that might
    // pass the range check.
    QTest::newRow("beyond every integer")
        << false << "secondEdit"
        << "99999999999"
        << "Input error in box: Sec. The input number was too big: 2147483647. Please repeat the "
           "input."
        << "03";
    QTest::newRow("German month")
        << true << "monthEdit"
        << "1a"
        << QString::fromUtf8("Eingabefehler im Feld: Monat. Die eingegebene Zeichenkette war: 1a. "
                             "Bitte geben Sie die Zahl erneut ein.")
        << "09";
    QTest::newRow("German day too small")
        << true << "dayEdit"
        << "0"
        << QString::fromUtf8("Eingabefehler im Feld: Tag. Die eingegebene Zahl war zu klein: 0. "
                             "Bitte geben Sie die Zahl erneut ein.")
        << "27";
    QTest::newRow("German minute too big")
        << true << "minuteEdit"
        << "60"
        << QString::fromUtf8("Eingabefehler im Feld: Min. Die eingegebene Zahl war zu groß: 60. "
                             "Bitte geben Sie die Zahl erneut ein.")
        << "10";
}

void TestInputFieldsDialog::rejectedEntryIsReportedAndReset() {
    QFETCH(bool, german);
    QFETCH(QString, fieldName);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QFETCH(QString, fieldAfter);

    DialogHarness harness;
    harness.start();
    // The language changes before the typing, so the refusal itself is worded in German and the
    // click on the button does not end the entry under test.
    if (german) {
        Click(harness, "languageButton");
    }
    TypeInto(harness, qPrintable(fieldName), typed);
    ClickBackground(harness);

    QCOMPARE(harness.lastInfoText(), line);
    QCOMPARE(harness.child<QLineEdit>(qPrintable(fieldName))->text(), fieldAfter);
}

void TestInputFieldsDialog::gainingTheFocusEmptiesAndAnUntouchedFieldGetsItsTextBack() {
    DialogHarness harness;
    harness.start();
    // The count is taken before the field gets the focus. Finding it unchanged at the end shows
    // that leaving an emptied field untouched is not reported as a wrong input.
    const int lines = int(harness.infoLines().size());
    auto *day = harness.child<QLineEdit>("dayEdit");
    ClickWidget(harness, day);
    QVERIFY(day->hasFocus());
    QVERIFY(day->text().isEmpty());
    ClickBackground(harness);
    QCOMPARE(day->text(), "27");
    QCOMPARE(harness.infoLines().size(), lines);
}

void TestInputFieldsDialog::oneDigitEntryRefreshesTheFallbackValues() {
    DialogHarness harness;
    harness.start();
    auto *month = harness.child<QLineEdit>("monthEdit");

    // A two-digit entry is taken as it is but becomes no fallback.
    TypeInto(harness, "monthEdit", "07");
    ClickBackground(harness);
    QCOMPARE(month->text(), "07");
    // 13 is refused and the month goes back to 09, not to the 07 accepted just before, because
    // that two-digit entry left the fallback alone.
    TypeInto(harness, "monthEdit", "13");
    ClickBackground(harness);
    QCOMPARE(month->text(), "09");

    // A one-digit entry is padded and refreshes the fallbacks from all six fields.
    TypeInto(harness, "hourEdit", "11");
    ClickBackground(harness);
    // The hour's 11 is not a fallback yet when this 7 is typed. Padding 7 to 07 stores the texts
    // of the whole row, so the later 0 in the month falls back to 07 and the x in the hour to 11,
    // not to 09.
    TypeInto(harness, "monthEdit", "7");
    ClickBackground(harness);
    QCOMPARE(month->text(), "07");
    TypeInto(harness, "monthEdit", "0");
    ClickBackground(harness);
    QCOMPARE(month->text(), "07");
    TypeInto(harness, "hourEdit", "x");
    ClickBackground(harness);
    QCOMPARE(harness.child<QLineEdit>("hourEdit")->text(), "11");

    // Hours accept a single zero, padded.
    TypeInto(harness, "hourEdit", "0");
    ClickBackground(harness);
    QCOMPARE(harness.child<QLineEdit>("hourEdit")->text(), "00");
}

void TestInputFieldsDialog::focusDeadlineEndsAFinishedEntryTwentySecondsAfterTheLastKey() {
    DialogHarness harness;
    harness.start();
    // These ticks pass before the key, so a deadline counted from the start of the dialog would
    // end the entry three ticks early and fail the test.
    harness.ticks(3);
    TypeInto(harness, "minuteEdit", "7");
    auto *minute = harness.child<QLineEdit>("minuteEdit");
    // Four ticks make a second, so the deadline is 80 ticks. After 79 the field still holds the
    // bare 7; the next tick moves the focus to Start, and that ends the entry and pads it to 07.
    harness.ticks(20 * 4 - 1);
    QVERIFY(minute->hasFocus());
    QCOMPARE(minute->text(), "7");
    harness.ticks(1);
    QVERIFY(harness.child<QPushButton>("startButton")->hasFocus());
    QCOMPARE(minute->text(), "07");
}

void TestInputFieldsDialog::clickOnValidateChecksTheFieldBeingEditedFirst() {
    DialogHarness harness;
    harness.start();
    TypeInto(harness, "hourEdit", "24");
    Click(harness, "validateButton");
    const QStringList texts = harness.infoTexts();
    const qsizetype pressed = texts.indexOf("The 'Validate' button was pressed.");
    // An index above 0 shows that the line was found and that another stands before it, so reading
    // texts[pressed - 1] stays inside the list. The refusal has to be that line, as the field is
    // checked before the button does its work.
    QVERIFY(pressed > 0);
    QVERIFY(texts[pressed - 1].startsWith("Input error in box: Hour."));
    // The distance is measured from the reset hour, not from 24.
    QCOMPARE(harness.child<QLineEdit>("hourEdit")->text(), "09");
}

void TestInputFieldsDialog::anyTypedTextEndsInAValidValue_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("minus one") << "-1";
    QTest::newRow("plus one") << "+1";
    QTest::newRow("fraction") << "1.5";
    QTest::newRow("blank") << " ";
    QTest::newRow("umlaut") << QString::fromUtf8("ä");
    QTest::newRow("long paste") << QString(5000, QLatin1Char('9'));
    QTest::newRow("zeros") << "0000000000000000000007";
    // The lambda joins the 95 characters from the blank to the tilde. Its counter stops at 127,
    // which still fits into a signed char.
    QTest::newRow("every printable ASCII") << [] {
        QString text;
        for (char c = ' '; c <= '~'; ++c) {
            text += QLatin1Char(c);
        }
        return text;
    }();
}

void TestInputFieldsDialog::anyTypedTextEndsInAValidValue() {
    QFETCH(QString, typed);
    for (const Field field : AllFields) {
        // A new dialog for each field keeps the fallbacks and lines of one round out of the next.
        DialogHarness harness;
        harness.start();
        const int lines = int(harness.infoLines().size());
        QLineEdit *edit = FieldEdit(harness, int(field));
        ClickWidget(harness, edit);
        // The click has emptied the field, so the text goes in alone. insert() adds it in one
        // piece, as a paste does, and not key by key.
        edit->insert(typed);
        ClickBackground(harness);

        const FieldRule rule = RuleOf(field);
        const QString text = edit->text();
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+$")).match(text).hasMatch(),
                 qPrintable(text));
        // The test leaves open whether the text was accepted or reset. With the row of zeros, 7 is
        // a valid month but too small a year, and both must end within the limits of their field.
        QVERIFY(ReadFieldValue(text) >= rule.lowest && ReadFieldValue(text) <= rule.highest);
        // One refusal may add one line and an accepted entry none; more would mean that the same
        // entry was reported twice.
        QVERIFY(harness.infoLines().size() - lines <= 1);
    }
}

void TestInputFieldsDialog::textChangedWithoutTheFocusIsChecked_data() {
    QTest::addColumn<QString>("endedBy");
    QTest::newRow("Validate") << "validateButton";
    QTest::newRow("Start") << "startButton";
    QTest::newRow("a step button") << "minutePlusButton";
    QTest::newRow("the focus deadline") << "";
}

// Pasting through a field's context menu changes its text while the field may not have the
// focus, so no focus change ends the entry; it is checked all the same before it is used.
void TestInputFieldsDialog::textChangedWithoutTheFocusIsChecked() {
    QFETCH(QString, endedBy);

    DialogHarness harness;
    harness.start();
    auto *hour = harness.child<QLineEdit>("hourEdit");
    QVERIFY(!hour->hasFocus());
    // Selecting the old text lets the keys replace it. Without this, 0945 would be added to the 09
    // already there and the message would name another number.
    hour->selectAll();
    QTest::keyClicks(hour, QStringLiteral("0945"));
    // A row without a button lets the ticks run out instead. The field does not have the focus, so
    // the deadline has to check it without a focus change.
    if (endedBy.isEmpty()) {
        harness.ticks(FocusDeadlineTicks);
    } else {
        Click(harness, qPrintable(endedBy));
    }

    QCOMPARE(hour->text(), "09");
    QVERIFY(harness.infoTexts().contains(
        "Input error in box: Hour. The input number was too big: 945. Please repeat the input."));
    // This matters most for the Start row: the press must not arm anything with an hour that was
    // just refused.
    QVERIFY(!harness.session->countdown().running);
}

VANTOREL_TEST_CLASS(TestInputFieldsDialog)

#include "tst_InputFieldsDialog.moc"
