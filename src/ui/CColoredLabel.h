// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

#include <optional>

// A label that paints its own stored text, centred, on its own background colour in its
// own font. The window text (what assistive technology reads) follows setLabelText, but
// painting never uses it: until a text is set the label shows only its background.
class CColoredLabel final : public QLabel {
    Q_OBJECT
public:
    explicit CColoredLabel(const QString &templateText, QWidget *parent = nullptr);

    void setLabelText(const QString &text);
    QString labelText() const { return m_text; }

    void setFaceName(const QString &faceName);
    void setFontHeight(int cellHeight);
    void setFontWeight(int weight);
    void setBackgroundColor(const QColor &color);
    void setCentredAlignment();
    void addEdgeAndBorder();

    QColor backgroundColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildFont();

    QColor m_background;
    bool m_systemBackground = true;
    QString m_faceName;
    int m_cellHeight = 0;
    int m_weight = 400;
    // Built when the label is next painted, from the face, height and weight it has then.
    std::optional<QFont> m_font;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    QString m_text;
};
