// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>

class WholeLineDelegate;

// The information list, where every line can be read whole: a line with line breaks takes a
// row of text for each of its lines, the list scrolls sideways to the end of its widest line,
// and a line that is not wholly in view shows whole as a tooltip.
class InfoLineList final : public QListWidget {
    Q_OBJECT
public:
    explicit InfoLineList(QWidget *parent = nullptr);

protected:
    bool viewportEvent(QEvent *event) override;
    // Left and Right scroll sideways, as the arrows of the scroll bar do: a list of one column
    // has nowhere else to move with them.
    void keyPressEvent(QKeyEvent *event) override;
    // The frame shows the focus, so it is drawn anew as the focus comes and goes.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool showsWhole(const QListWidgetItem &item) const;

    WholeLineDelegate *m_rows;
};
