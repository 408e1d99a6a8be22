// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CColoredLabel.h"

#include "ui/Fonts.h"
#include "ui/Looks.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

CColoredLabel::CColoredLabel(const QString &templateText, QWidget *parent)
    : QLabel(templateText, parent), m_faceName(QApplication::font().family()),
      m_cellHeight(QFontMetrics(QApplication::font()).height()) {}

void CColoredLabel::setLabelText(const QString &text) {
    m_text = text;
    setText(text);
    repaint();
}

void CColoredLabel::setFaceName(const QString &faceName) {
    m_faceName = faceName;
    rebuildFont();
}

void CColoredLabel::setFontHeight(int cellHeight) {
    m_cellHeight = cellHeight;
    rebuildFont();
}

void CColoredLabel::setFontWeight(int weight) {
    m_weight = weight;
    rebuildFont();
}

void CColoredLabel::setBackgroundColor(const QColor &color) {
    m_systemBackground = false;
    m_background = color;
    repaint();
}

void CColoredLabel::setCentredAlignment() {
    m_alignment = Qt::AlignCenter;
    setAlignment(Qt::AlignCenter);
    repaint();
}

void CColoredLabel::addEdgeAndBorder() {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    repaint();
}

QColor CColoredLabel::backgroundColor() const {
    return m_systemBackground ? palette().color(QPalette::Button) : m_background;
}

void CColoredLabel::rebuildFont() {
    // Looking a font up is costly, and face, height and weight are mostly set one after the
    // other: only the font that is painted with is looked up.
    m_font.reset();
    repaint();
}

void CColoredLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor());
    drawFrame(&painter);
    if (!m_font) {
        m_font = FontWithCellHeight(m_faceName, m_cellHeight, m_weight, false);
    }
    painter.setFont(*m_font);
    // The face is the program's own colour, so the text's colour is too: a dark palette's
    // light text would vanish on it.
    painter.setPen(m_systemBackground ? palette().color(QPalette::WindowText) : FaceTextColor);
    // One line, clipped at both sides when it is wider than the label; a caption's mnemonic is
    // underlined where the platform underlines them.
    const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)
                             ? Qt::TextShowMnemonic
                             : Qt::TextHideMnemonic;
    painter.drawText(contentsRect(), int(m_alignment) | Qt::TextSingleLine | mnemonic, m_text);
}
