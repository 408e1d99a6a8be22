// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/InfoLineList.h"

#include "ui/WholeLineDelegate.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolTip>

namespace {

// A click on a sideways arrow moves the text by a few characters, not by a whole line.
constexpr int CharactersPerSidewaysStep = 4;

QString RichTextOf(const QString &plainText) {
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>")
        .arg(plainText.toHtmlEscaped());
}

} // namespace

InfoLineList::InfoLineList(QWidget *parent)
    : QListWidget(parent), m_rows(new WholeLineDelegate(this)) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTextElideMode(Qt::ElideNone);
    // Rows differ in height, and the list is as wide as its widest line.
    setUniformItemSizes(false);
    setItemDelegate(m_rows);
    horizontalScrollBar()->setSingleStep(CharactersPerSidewaysStep *
                                         fontMetrics().averageCharWidth());
}

bool InfoLineList::showsWhole(const QListWidgetItem &item) const {
    int widest = 0;
    for (const QString &textLine : item.text().split(QLatin1Char('\n'))) {
        widest = std::max(widest, fontMetrics().horizontalAdvance(textLine));
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QRect row = visualItemRect(&item);
    const QRect text(row.topLeft(), QSize(widest + m_rows->padding(option), row.height()));
    return viewport()->rect().contains(text);
}

bool InfoLineList::viewportEvent(QEvent *event) {
    if (event->type() != QEvent::ToolTip) {
        return QListWidget::viewportEvent(event);
    }
    const auto *help = static_cast<QHelpEvent *>(event);
    const QListWidgetItem *line = itemAt(help->pos());
    if (line && !showsWhole(*line)) {
        // As rich text, so that nothing in the line reads as markup, its blanks and breaks
        // kept as they are, and a long line wrapped.
        QToolTip::showText(help->globalPos(), RichTextOf(line->text()), viewport(),
                           visualItemRect(line));
    } else {
        QToolTip::hideText();
    }
    return true;
}

void InfoLineList::keyPressEvent(QKeyEvent *event) {
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left
                                                 ? QAbstractSlider::SliderSingleStepSub
                                                 : QAbstractSlider::SliderSingleStepAdd);
        return;
    }
    QListWidget::keyPressEvent(event);
}

void InfoLineList::focusInEvent(QFocusEvent *event) {
    QListWidget::focusInEvent(event);
    update();
}

void InfoLineList::focusOutEvent(QFocusEvent *event) {
    QListWidget::focusOutEvent(event);
    update();
}
