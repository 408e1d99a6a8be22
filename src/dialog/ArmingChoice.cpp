// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/CVantorelDlg.h"

#include "dialog/DialogTemplate.h"
#include "ui/CColoredLabel.h"
#include "ui/ProgramChoicePane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {
// Between the group's caption and the choice.
constexpr int CaptionGap = 6;
// Between the choice and the controls below it.
constexpr int RowGap = 1;
} // namespace

// At the time, the window is as it has always been. A program's end needs no fields; every
// week needs no date: the days and starting with the desktop take the place of its fields and
// steps.
void CVantorelDlg::showArmingChoice() {
    const ArmingChoice choice = m_session.armingChoice();
    const bool atTime = choice == ArmingChoice::AtTime;
    const bool weekly = choice == ArmingChoice::EveryWeek;
    m_whenCombo->setCurrentIndex(int(choice));
    const auto fieldShown = [atTime, weekly](Field field) {
        return atTime || (weekly && field > Field::Day);
    };
    for (const Field field : AllFields) {
        m_fields[std::size_t(field)]->setVisible(fieldShown(field));
        m_labels[std::size_t(LabelIndexOf(field))]->setVisible(fieldShown(field));
    }
    for (int record = 0; record < ColoredButtonCount; ++record) {
        if (const std::optional<StepButton> button =
                StepButtonOf(ButtonColors()[std::size_t(record)].control);
            button && button->step.field) {
            m_buttons[std::size_t(record)]->setVisible(fieldShown(*button->step.field));
        }
    }
    // A duration from now means nothing for a program's end or a time of day.
    m_fromNowCheckBox->setVisible(atTime);
    m_programPane->setVisible(choice == ArmingChoice::ProgramEnd);
    // A program's end has no moment to wake the computer for.
    m_wakeCheckBox->setEnabled(choice != ArmingChoice::ProgramEnd);
    for (QCheckBox *day : m_dayCheckBoxes) {
        day->setVisible(weekly);
    }
    m_startWithDesktopCheckBox->setVisible(weekly);
    if (weekly) {
        m_startWithDesktopCheckBox->setChecked(m_session.startsWithDesktop());
    }
    placeWhenCombo();
    m_groupBoxes[std::size_t(InputGroupIndex)]->update();
}

void CVantorelDlg::placeWhenCombo() {
    const QGroupBox *group = m_groupBoxes[std::size_t(InputGroupIndex)];
    QStyleOptionGroupBox box;
    box.initFrom(group);
    box.text = group->title();
    box.textAlignment = group->alignment();
    box.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    box.lineWidth = 1;
    const QRect caption =
        group->style()->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, group);

    QStyleOptionComboBox combo;
    combo.initFrom(m_whenCombo);
    combo.currentText = m_whenCombo->currentText();
    const QSize text(m_whenCombo->fontMetrics().horizontalAdvance(combo.currentText),
                     m_whenCombo->height());
    const QSize size =
        m_whenCombo->style()->sizeFromContents(QStyle::CT_ComboBox, &combo, text, m_whenCombo);
    QRect place = m_whenCombo->geometry();
    place.setLeft(caption.right() + 1 + CaptionGap);
    place.setWidth(size.width() + CaptionGap);
    // Level with the caption, across the frame's top line, unless that would cover the top of
    // the row of controls below it: then just above them, within the group.
    place.moveTop(caption.center().y() - place.height() / 2);
    int below = place.bottom() + RowGap + 1;
    for (const ControlTemplate &control : DialogControls()) {
        const auto *widget = findChild<QWidget *>(QString::fromLatin1(control.objectName));
        if (!widget || widget == m_whenCombo || widget->isHidden()) {
            continue;
        }
        // The group's own controls, and those that lie on the same surface as the group.
        QRect other = widget->geometry();
        if (widget->parentWidget() == group->parentWidget() && widget != group) {
            other.translate(-group->pos());
        } else if (widget->parentWidget() != group) {
            continue;
        }
        if (other.top() > caption.center().y() && other.left() <= place.right() &&
            other.right() >= place.left()) {
            below = std::min(below, other.top());
        }
    }
    place.moveBottom(below - RowGap - 1);
    // The group cuts off what stands above its top: the choice gives up some height instead.
    place.setTop(std::max(0, place.top()));
    m_whenCombo->setGeometry(place);
}
