#include "ui/Fonts.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr int SmallestPixelSize = 2;

int LineHeight(QFont &font, int pixelSize) {
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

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
    // none does. Every size tried loads the face anew, so the search starts where common faces
    // end up, with line heights of about 7/6 of their pixel size, and walks from there: line
    // heights grow with the pixel size.
    int pixelSize = std::clamp(cellHeight * 6 / 7, SmallestPixelSize, cellHeight);
    if (LineHeight(font, pixelSize) <= cellHeight) {
        while (pixelSize < cellHeight && LineHeight(font, pixelSize + 1) <= cellHeight) {
            ++pixelSize;
        }
    } else {
        while (pixelSize > SmallestPixelSize) {
            --pixelSize;
            if (LineHeight(font, pixelSize) <= cellHeight) {
                break;
            }
        }
    }
    font.setPixelSize(pixelSize);
    return font;
}
