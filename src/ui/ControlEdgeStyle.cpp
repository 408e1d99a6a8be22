// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ControlEdgeStyle.h"

#include "ui/Contrast.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

constexpr qreal CornerRadius = 2;
constexpr int FocusRingWidth = 2;

bool KeyboardFocusShown(const QStyleOption *option) {
    return (option->state & QStyle::State_HasFocus) &&
           (option->state & QStyle::State_KeyboardFocusChange);
}

// Fields, the action box and the list show the focus whenever they have it, as typing goes
// there; buttons and the check box only when the keyboard brought it.
bool ShowsFocusRing(QStyle::PrimitiveElement element, const QStyleOption *option,
                    const QWidget *widget) {
    switch (element) {
    case QStyle::PE_FrameLineEdit:
        return option->state & QStyle::State_HasFocus;
    case QStyle::PE_Frame:
        return qobject_cast<const QAbstractScrollArea *>(widget) &&
               (option->state & QStyle::State_HasFocus);
    case QStyle::PE_PanelButtonCommand:
        return KeyboardFocusShown(option);
    default:
        return false;
    }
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

// Two pixels wide on the control's own edge, in a colour that stands out from the window.
void DrawFocusRing(QPainter *painter, const QRect &rect, const QPalette &palette) {
    painter->save();
    painter->setPen(QPen(FocusColor(palette), FocusRingWidth));
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, false);
    const int inset = FocusRingWidth / 2;
    painter->drawRect(rect.adjusted(inset, inset, -inset, -inset));
    painter->restore();
}

} // namespace

ControlEdgeStyle::ControlEdgeStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

void ControlEdgeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                     QPainter *painter, const QWidget *widget) const {
    // Fusion's focus rectangle, around a check box's caption, is faint in many palettes; the
    // ring goes round the whole check box, as round the other controls.
    if (element == PE_FrameFocusRect) {
        DrawFocusRing(painter,
                      qobject_cast<const QCheckBox *>(widget) ? widget->rect() : option->rect,
                      option->palette);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (ShowsFocusRing(element, option, widget)) {
        DrawFocusRing(painter, option->rect, option->palette);
        return;
    }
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

void ControlEdgeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                          QPainter *painter, const QWidget *widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && (option->state & State_HasFocus)) {
        DrawFocusRing(painter, option->rect, option->palette);
    }
}
