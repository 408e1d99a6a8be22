// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/FieldTexts.h"
#include "datetime/NumberText.h"
#include "support/TestMain.h"

#include <QTest>

#include <QObject>
#include <limits>

// Checks how text becomes a number in two stages. IntegerValue reads a signed 32-bit value from
// the start of the text and does not fail on bad input, and ReadFieldValue reduces a number to the
// 16 bits a field holds. The tables concentrate on the edges, where the first limits a value and
// the second wraps it.
class TestIntegerValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsLikeStrtol_data();
    void readsLikeStrtol();
    void fieldValueKeepsLow16Bits_data();
    void fieldValueKeepsLow16Bits();
};

void TestIntegerValue::readsLikeStrtol_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("expected");

    constexpr qint32 largest = std::numeric_limits<qint32>::max();
    constexpr qint32 smallest = std::numeric_limits<qint32>::min();

    QTest::newRow("empty") << "" << 0;
    QTest::newRow("digits") << "2023" << 2023;
    QTest::newRow("leading zeros") << "007" << 7;
    // Blanks in front are skipped, but a blank after the sign ends the reading, as the row "- 5"
    // shows.
    QTest::newRow("leading blanks and tab") << " \t42" << 42;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("minus sign") << "-7" << -7;
    // Reading ends at the first character that does not fit, and what was read up to there counts.
    // Without a digit the result is 0, the same as for "0".
    QTest::newRow("stops at a letter") << "5s" << 5;
    QTest::newRow("stops at a blank") << "1 2" << 1;
    QTest::newRow("stops at a point") << "1.5" << 1;
    QTest::newRow("no digits") << "abc" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("blank between sign and digits") << "- 5" << 0;
    QTest::newRow("largest") << "2147483647" << largest;
    // Values beyond the range stop at its nearest end instead of wrapping, however many digits
    // follow.
    QTest::newRow("one past largest") << "2147483648" << largest;
    QTest::newRow("far past largest") << "99999999999999999999999999" << largest;
    QTest::newRow("smallest") << "-2147483648" << smallest;
    QTest::newRow("one past smallest") << "-2147483649" << smallest;
    QTest::newRow("far past smallest") << "-99999999999999999999999999" << smallest;
    // Not a digit for strtol, although QChar::isDigit() accepts it.
    QTest::newRow("other scripts' digits are no digits") << QString(QChar(0x0663)) << 0;
}

void TestIntegerValue::readsLikeStrtol() {
    QFETCH(QString, text);
    QFETCH(qint32, expected);

    QCOMPARE(IntegerValue(text), expected);
}

void TestIntegerValue::fieldValueKeepsLow16Bits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint16>("expected");

    QTest::newRow("ordinary") << "2023" << quint16{2023};
    QTest::newRow("largest 16-bit") << "65535" << quint16{65535};
    QTest::newRow("one past wraps to zero") << "65536" << quint16{0};
    // 70000 - 65536 = 4464 remains in the low 16 bits.
    QTest::newRow("70000") << "70000" << quint16{4464};
    // -1 has all its bits set, so the low 16 give 65535.
    QTest::newRow("negative wraps") << "-1" << quint16{65535};
    // IntegerValue first limits the number to 2147483647, or 0x7FFFFFFF, whose low 16 bits are
    // 0xFFFF.
    QTest::newRow("beyond 32 bits keeps the low bits of the largest")
        << "99999999999" << quint16{65535};
    QTest::newRow("not a number") << "x" << quint16{0};
}

void TestIntegerValue::fieldValueKeepsLow16Bits() {
    QFETCH(QString, text);
    QFETCH(quint16, expected);

    // QCOMPARE needs both sides to have the same type here, which is why the column holds quint16
    // and not int.
    QCOMPARE(ReadFieldValue(text), expected);
}

VANTOREL_TEST_CLASS(TestIntegerValue)

#include "tst_IntegerValue.moc"
