// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"
#include "ui/CColoredLabel.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QTest>

#include <cstdlib>

// Renders a CColoredLabel into an image and counts pixels, to show that its painted text comes
// from setLabelText and that it is centred.
class TestColoredLabel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paintsItsStoredTextNotItsWindowText();
};

void TestColoredLabel::paintsItsStoredTextNotItsWindowText() {
    CColoredLabel label(QStringLiteral("template"));
    label.resize(120, 30);
    label.setFaceName(QStringLiteral("Arial Black"));
    label.setFontHeight(17);
    label.setFontWeight(700);
    label.setCentredAlignment();
    label.setBackgroundColor(QColor(255, 255, 0));

    // Grabs a new image on each call, so the count follows the label's present state. Any pixel
    // that is not the pure background colour counts, blended glyph edges included.
    const auto nonBackgroundPixels = [&label] {
        const QImage image = label.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += image.pixelColor(x, y) != QColor(255, 255, 0) ? 1 : 0;
            }
        }
        return count;
    };

    // The window text alone is not painted.
    label.setText(QStringLiteral("WWWW"));
    // Zero also shows that the background covers the whole image and that the constructor's text
    // is not painted either.
    QCOMPARE(nonBackgroundPixels(), 0);
    label.setLabelText(QStringLiteral("WWWW"));
    QVERIFY(nonBackgroundPixels() > 20);
    QCOMPARE(label.text(), "WWWW");

    // The text is centred: its ink is balanced between the two halves.
    const QImage image = label.grab().toImage();
    int left = 0;
    int right = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(255, 255, 0)) {
                (x < image.width() / 2 ? left : right) += 1;
            }
        }
    }
    // With 100 and 80 pixels the difference of 20 is below 180 / 4 = 45 and passes; 120 and 60
    // would fail.
    QVERIFY(std::abs(left - right) < (left + right) / 4);
}

VANTOREL_TEST_CLASS(TestColoredLabel)

#include "tst_ColoredLabel.moc"
