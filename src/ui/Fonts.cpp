// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Fonts.h"

#include <QFontMetrics>
#include <QRawFont>

#include <algorithm>

namespace {

constexpr int SmallestPixelSize = 2;

// Line heights of one face at several pixel sizes. Sizing the face that the first size loaded
// skips the font database's search for each further size, which costs as much as the loading.
class FaceLineHeights {
public:
    explicit FaceLineHeights(const QFont &font) : m_font(font), m_face(QRawFont::fromFont(font)) {}

    int at(int pixelSize) {
        if (!m_face.isValid()) {
            m_font.setPixelSize(pixelSize);
            return QFontMetrics(m_font).height();
        }
        m_face.setPixelSize(pixelSize);
        // As QFontMetrics::height() rounds them.
        return qRound(m_face.ascent()) + qRound(m_face.descent());
    }

    // The face really used: a missing one's substitute.
    QString familyName() const { return m_face.isValid() ? m_face.familyName() : m_font.family(); }

private:
    QFont m_font;
    QRawFont m_face;
};

} // namespace

QFont FontWithCellHeight(const QString &faceName, int cellHeight, int weight, bool italic) {
    QFont font(faceName);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    if (cellHeight < SmallestPixelSize) {
        return font;
    }
    // The largest pixel size whose line height still fits the cell, or the smallest size when
    // none does. The search starts where common faces end up, with line heights of about 7/6
    // of their pixel size, and walks from there: line heights grow with the pixel size.
    int pixelSize = std::clamp(cellHeight * 6 / 7, SmallestPixelSize, cellHeight);
    font.setPixelSize(pixelSize);
    FaceLineHeights lineHeights(font);
    if (lineHeights.at(pixelSize) <= cellHeight) {
        while (pixelSize < cellHeight && lineHeights.at(pixelSize + 1) <= cellHeight) {
            ++pixelSize;
        }
    } else {
        while (pixelSize > SmallestPixelSize) {
            --pixelSize;
            if (lineHeights.at(pixelSize) <= cellHeight) {
                break;
            }
        }
    }
    font.setPixelSize(pixelSize);
    font.setFamily(lineHeights.familyName());
    return font;
}
