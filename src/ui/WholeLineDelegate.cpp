// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/WholeLineDelegate.h"

#include <QApplication>

#include <cmath>

namespace {

constexpr QChar LineBreak = u'\n';
// Advances are kept in the fractions of a pixel that fonts give them in, as whole numbers,
// which add up faster.
constexpr int AdvanceUnitsPerPixel = 64;

// Characters that a font draws one after the other, each with its own advance.
bool IsPlainLatin1(QChar character) {
    const char16_t code = character.unicode();
    return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF);
}

const QStyle *StyleOf(const QStyleOptionViewItem &option) {
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

// A list lays out all its rows whenever a line comes, so this runs for every row each time:
// it reads the text and adds up advances, with nothing to allocate.
QSize WholeLineDelegate::sizeHint(const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const {
    measureRowsIn(option);
    const QString text = index.data(Qt::DisplayRole).toString();
    qreal widest = 0;
    int textLines = 0;
    for (const QStringView textLine : QStringView(text).tokenize(LineBreak)) {
        widest = std::max(widest, textWidth(textLine));
        ++textLines;
    }
    return QSize(m_padding + int(std::ceil(widest)),
                 m_oneLineHeight + (textLines - 1) * m_lineStep);
}

int WholeLineDelegate::padding(const QStyleOptionViewItem &option) const {
    measureRowsIn(option);
    return m_padding;
}

void WholeLineDelegate::measureRowsIn(const QStyleOptionViewItem &option) const {
    const QStyle *style = StyleOf(option);
    if (m_style == style && m_font == option.font) {
        return;
    }
    m_style = style;
    m_font = option.font;
    m_advances.fill(-1);
    QStyleOptionViewItem sample = option;
    sample.features |= QStyleOptionViewItem::HasDisplay;
    const QString sampleLine = QStringLiteral("X");
    sample.text = sampleLine;
    const QSize oneLine =
        style->sizeFromContents(QStyle::CT_ItemViewItem, &sample, QSize(), option.widget);
    // Item views lay out a line break of the text as this separator.
    sample.text = sampleLine + QChar(QChar::LineSeparator) + sampleLine;
    const QSize twoLines =
        style->sizeFromContents(QStyle::CT_ItemViewItem, &sample, QSize(), option.widget);
    m_oneLineHeight = oneLine.height();
    m_lineStep = twoLines.height() - oneLine.height();
    m_padding =
        oneLine.width() - int(std::ceil(QFontMetricsF(m_font).horizontalAdvance(sampleLine)));
}

// Measuring a line as the text engine lays it out costs about ten microseconds, too much for
// the hundred thousand lines that a broken commands file gives at start-up. For Latin-1 text
// the sum of the characters' advances serves as well: kerning, which it leaves out, draws the
// characters of such text a little closer, so the line ends a few pixels before the sum.
qreal WholeLineDelegate::textWidth(QStringView textLine) const {
    qint64 width = 0;
    for (const QChar character : textLine) {
        const char16_t code = character.unicode();
        const int advance = code < m_advances.size() ? m_advances[code] : -1;
        if (advance < 0) {
            return widthWithNewCharacters(textLine);
        }
        width += advance;
    }
    return qreal(width) / AdvanceUnitsPerPixel;
}

// Kept apart, so that the loop above, which runs for every row at every layout, calls nothing.
qreal WholeLineDelegate::widthWithNewCharacters(QStringView textLine) const {
    const QFontMetricsF metrics(m_font);
    for (const QChar character : textLine) {
        if (!IsPlainLatin1(character)) {
            return metrics.horizontalAdvance(textLine.toString());
        }
        int &advance = m_advances[character.unicode()];
        if (advance < 0) {
            advance = int(std::ceil(metrics.horizontalAdvance(character) * AdvanceUnitsPerPixel));
        }
    }
    return textWidth(textLine);
}
