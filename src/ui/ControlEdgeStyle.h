#pragma once

#include <QProxyStyle>

// The Fusion look, with the edges of fields, lists, check boxes and buttons drawn in a shade
// that stands out from the window in any palette. Fusion darkens the window's colour for
// them, which is faint on a light window and all but vanishes on a dark one.
class ControlEdgeStyle final : public QProxyStyle {
    Q_OBJECT
public:
    ControlEdgeStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};
