// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"
#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QObject>
#include <QTest>

class TestFonts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void largestSizeThatFitsTheCell_data();
    void largestSizeThatFitsTheCell();
};

namespace {

int LineHeightAt(QFont font, int pixelSize) {
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

} // namespace

void TestFonts::largestSizeThatFitsTheCell_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    // The window's faces are missing on most systems and are then replaced; an installed face
    // is sized directly.
    const QString installed = QFontDatabase::families().value(0);
    for (const QString &face :
         {QStringLiteral("Arial Black"), QStringLiteral("Sagoe"), installed}) {
        QTest::addRow("%s regular", qPrintable(face)) << face << 400 << false;
        QTest::addRow("%s italic", qPrintable(face)) << face << 400 << true;
        QTest::addRow("%s bold", qPrintable(face)) << face << 700 << false;
    }
}

// Every cell height from the smallest size up: the size found fits, the next one would not,
// measured the way the window measures its fonts, and a missing face is named by its
// substitute.
void TestFonts::largestSizeThatFitsTheCell() {
    QFETCH(QString, face);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    const QStringList families = QFontDatabase::families();
    for (int cellHeight = 2; cellHeight <= 48; ++cellHeight) {
        const QFont font = FontWithCellHeight(face, cellHeight, weight, italic);
        const int pixelSize = font.pixelSize();
        QCOMPARE(font.weight(), QFont::Weight(weight));
        QCOMPARE(font.italic(), italic);
        // Named by the face really used, so that its family needs no new search.
        QVERIFY2(families.contains(font.family()), qPrintable(font.family()));
        QVERIFY2(pixelSize >= 2 && pixelSize <= cellHeight,
                 qPrintable(QString::number(cellHeight)));
        if (pixelSize > 2) {
            QVERIFY2(LineHeightAt(font, pixelSize) <= cellHeight,
                     qPrintable(QStringLiteral("cell %1, size %2").arg(cellHeight).arg(pixelSize)));
        }
        if (pixelSize < cellHeight) {
            QVERIFY2(LineHeightAt(font, pixelSize + 1) > cellHeight,
                     qPrintable(QStringLiteral("cell %1, size %2").arg(cellHeight).arg(pixelSize)));
        }
    }
}

VANTOREL_TEST_CLASS(TestFonts)

#include "tst_Fonts.moc"
