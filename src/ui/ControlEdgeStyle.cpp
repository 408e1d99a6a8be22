#include "ui/ControlEdgeStyle.h"

#include "ui/Contrast.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

constexpr qreal CornerRadius = 2;

bool KeyboardFocusShown(const QStyleOption *option) {
    return (option->state & QStyle::State_HasFocus) &&
           (option->state & QStyle::State_KeyboardFocusChange);
}

// Fusion draws these edges in the highlight colour, which stands out already, or not at all.
bool EdgeLeftToFusion(QStyle::PrimitiveElement element, const QStyleOption *option,
                      const QWidget *widget) {
    switch (element) {
    case QStyle::PE_FrameLineEdit:
        return option->state & QStyle::State_HasFocus;
    case QStyle::PE_IndicatorCheckBox:
        return KeyboardFocusShown(option);
    case QStyle::PE_PanelButtonCommand: {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        const auto features = button ? button->features : QStyleOptionButton::None;
        return KeyboardFocusShown(option) || (features & QStyleOptionButton::DefaultButton) ||
               (features & QStyleOptionButton::Flat);
    }
    case QStyle::PE_Frame:
        // The frame of a list; other frames, such as an open list's popup, look different.
        return !qobject_cast<const QAbstractScrollArea *>(widget);
    default:
        return true;
    }
}

} // namespace

ControlEdgeStyle::ControlEdgeStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

void ControlEdgeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                     QPainter *painter, const QWidget *widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (EdgeLeftToFusion(element, option, widget)) {
        return;
    }
    // The new edge lies exactly on Fusion's own, which it covers.
    painter->save();
    painter->setPen(EdgeColor(option->palette));
    painter->setBrush(Qt::NoBrush);
    const QRectF onPixelCentres = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (element) {
    case PE_Frame:
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        break;
    case PE_IndicatorCheckBox:
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawRect(onPixelCentres);
        break;
    default:
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawRoundedRect(onPixelCentres, CornerRadius, CornerRadius);
        break;
    }
    painter->restore();
}
