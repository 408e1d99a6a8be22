// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The Fusion look, with group frames drawn as the window's layout expects them: the top line
// runs through the middle of the title, which stands on it, so that the controls placed just
// below a title lie inside the frame rather than across its top line.
class GroupFrameStyle final : public QProxyStyle {
    Q_OBJECT
public:
    GroupFrameStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
};
