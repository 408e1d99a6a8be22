// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The Fusion look, with the edges of fields, lists, check boxes and buttons drawn in a shade
// that stands out from the window in any palette, and the keyboard focus as a ring that does.
// Fusion darkens the window's colour for edges and uses the highlight for the focus, which are
// faint on a light window and all but vanish on a dark one.
class ControlEdgeStyle final : public QProxyStyle {
    Q_OBJECT
public:
    ControlEdgeStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
};
