// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/GroupFrameStyle.h"

#include "ui/Contrast.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QWidget>

namespace {
// Room left and right of the title, where the top line stops.
constexpr int TitleGap = 2;
} // namespace

GroupFrameStyle::GroupFrameStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

QRect GroupFrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                      SubControl subControl, const QWidget *widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control == CC_GroupBox && subControl == SC_GroupBoxFrame) {
        const QRect title = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
        rect.setTop(title.center().y());
    }
    return rect;
}

void GroupFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                         QPainter *painter, const QWidget *widget) const {
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box || !(box->subControls & SC_GroupBoxFrame)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Fusion's own frame would add its margin below the title again, so the line is drawn here,
    // in the shade of the controls' edges.
    const QRect frame = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
    QRegion outsideTitle(box->rect);
    if (!box->text.isEmpty()) {
        outsideTitle -= subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget)
                            .adjusted(-TitleGap, 0, TitleGap, 0);
    }
    // A control of the group's own that sits on its top line interrupts it as the title does.
    if (widget) {
        for (const QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect place = child->geometry();
            if (!child->isHidden() && place.top() <= frame.top() && place.bottom() >= frame.top()) {
                outsideTitle -= place.adjusted(-TitleGap, 0, TitleGap, 0);
            }
        }
    }
    painter->save();
    painter->setClipRegion(outsideTitle);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(EdgeColor(box->palette));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter->restore();

    QStyleOptionGroupBox titleOnly = *box;
    titleOnly.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &titleOnly, painter, widget);
}
