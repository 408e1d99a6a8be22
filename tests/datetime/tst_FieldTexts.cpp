// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DateTimeTestTypes.h"
#include "datetime/FieldTexts.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// Checks the conversions between a LocalTime and the texts of its six fields: FieldTextsOf writes
// them, ReadFieldValues reads them back, and EventTimeText joins them into one line. The slots
// share no state and can run in any order.
class TestFieldTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTimeWithFieldDigits();
    void readsBackWhatItShows();
    void eventTimeTextJoinsTextsAsTyped_data();
    void eventTimeTextJoinsTextsAsTyped();
};

// Year with four digits, the rest with two, so that minute 0 shows as "00".
void TestFieldTexts::showsTimeWithFieldDigits() {
    const FieldTexts fields = FieldTextsOf({2023, 9, 27, 9, 0, 3});

    QCOMPARE(FieldList(fields), (QStringList{"2023", "09", "27", "09", "00", "03"}));
}

// The minute 5 is shown as "05", so the way back also has to cope with a leading zero.
void TestFieldTexts::readsBackWhatItShows() {
    const LocalTime time{2024, 12, 24, 18, 5, 59};

    QCOMPARE(ReadFieldValues(FieldTextsOf(time)), time);
}

void TestFieldTexts::eventTimeTextJoinsTextsAsTyped_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("expected");

    QTest::newRow("padded") << QStringList{"2023", "09", "27", "10", "00", "00"}
                            << "2023-09-27 10:00:00 ";
    // The texts are joined without being read as numbers: "9" and "007" stay as they are, and an
    // empty second leaves nothing between the colon and the final blank.
    QTest::newRow("texts not normalised")
        << QStringList{"2023", "9", "27", "10", "007", ""} << "2023-9-27 10:007: ";
}

void TestFieldTexts::eventTimeTextJoinsTextsAsTyped() {
    QFETCH(QStringList, texts);
    QFETCH(QString, expected);

    QCOMPARE(EventTimeText(FieldTextsFrom(texts)), expected);
}

VANTOREL_TEST_CLASS(TestFieldTexts)

#include "tst_FieldTexts.moc"
