// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStyledItemDelegate>

#include <array>

// Gives each row of a list the size of its whole text: a row of text for each line of it, and
// the width of its widest line.
class WholeLineDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // What a row adds to the width of its text.
    int padding(const QStyleOptionViewItem &option) const;

private:
    void measureRowsIn(const QStyleOptionViewItem &option) const;
    qreal textWidth(QStringView textLine) const;
    qreal widthWithNewCharacters(QStringView textLine) const;

    // Measured in the font and style of the first row asked for, and again when they change.
    mutable QFont m_font;
    mutable const QStyle *m_style = nullptr;
    mutable int m_oneLineHeight = 0;
    mutable int m_lineStep = 0;
    mutable int m_padding = 0;
    // The advances of the Latin-1 characters, each looked up when it first occurs; negative
    // until then.
    mutable std::array<int, 256> m_advances{};
};
