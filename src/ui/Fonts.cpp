#include "ui/Fonts.h"

#include <QFontMetrics>

QFont FontWithCellHeight(const QString &faceName, int cellHeight, int weight, bool italic) {
    QFont font(faceName);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    // The largest pixel size whose line height still fits the cell.
    for (int pixelSize = cellHeight; pixelSize > 1; --pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetrics(font).height() <= cellHeight) {
            break;
        }
    }
    return font;
}
