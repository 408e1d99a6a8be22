// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/DialogUnits.h"

#include <QFontMetrics>

QFont DialogFont() {
    QFont font(QStringLiteral("MS Shell Dlg"), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

DialogUnits::DialogUnits(const QFont &font) {
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Averages the 52 letters and rounds to the nearest pixel: an advance of 341 gives 13 after
    // the first division, then 14 / 2 = 7.
    m_baseX = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    m_baseY = metrics.height();
}

QRect DialogUnits::toPixels(const QRect &dialogUnits) const {
    const auto scaleX = [this](int units) {
        // Adding half the divisor rounds to the nearest pixel for positive units: with a base of
        // 6, 9 units are 13.5 pixels and become 56 / 4 = 14.
        return (units * m_baseX + 2) / 4;
    };
    const auto scaleY = [this](int units) {
        return (units * m_baseY + 4) / 8;
    };
    return {scaleX(dialogUnits.x()), scaleY(dialogUnits.y()), scaleX(dialogUnits.width()),
            scaleY(dialogUnits.height())};
}
