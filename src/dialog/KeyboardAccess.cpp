// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/CVantorelDlg.h"

#include "ui/CColoredLabel.h"
#include "ui/InfoLineList.h"
#include "ui/ProgramChoicePane.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include <array>

namespace {

// Group by group as a reader scans the window: the main buttons (with the warning's answers
// right after Start while it shows), the action, what the fields mean, each field with its steps,
// the loop, the list.
constexpr std::array<const char *, 42> TabOrder{"startButton",
                                                "warningCancelButton",
                                                "warningPostponeButton",
                                                "resetButton",
                                                "helpButton",
                                                "languageButton",
                                                "invisibleCheckBox",
                                                "actionCombo",
                                                "whenCombo",
                                                "fromNowCheckBox",
                                                "startWithDesktopCheckBox",
                                                "mondayCheckBox",
                                                "tuesdayCheckBox",
                                                "wednesdayCheckBox",
                                                "thursdayCheckBox",
                                                "fridayCheckBox",
                                                "saturdayCheckBox",
                                                "sundayCheckBox",
                                                "yearEdit",
                                                "yearMinusButton",
                                                "yearPlusButton",
                                                "monthEdit",
                                                "monthMinusButton",
                                                "monthPlusButton",
                                                "dayEdit",
                                                "dayMinusButton",
                                                "dayPlusButton",
                                                "hourEdit",
                                                "hourMinusButton",
                                                "hourPlusButton",
                                                "minuteEdit",
                                                "minuteMinusButton",
                                                "minutePlusButton",
                                                "secondEdit",
                                                "secondMinusButton",
                                                "secondPlusButton",
                                                "programEdit",
                                                "chooseProgramButton",
                                                "validateButton",
                                                "loopMinusButton",
                                                "loopButton",
                                                "loopPlusButton"};

} // namespace

void CVantorelDlg::moveIntoGroup(QWidget *control, int groupIndex) {
    QGroupBox *group = m_groupBoxes[std::size_t(groupIndex)];
    const QRect inWindow = control->geometry();
    control->setParent(group);
    control->setGeometry(inWindow.translated(-group->pos()));
}

void CVantorelDlg::setUpKeyboardAccess() {
    // Each caption names its field: Alt and its letter go there, and screen readers read the
    // field by it.
    for (const Field field : AllFields) {
        m_labels[std::size_t(LabelIndexOf(field))]->setBuddy(m_fields[std::size_t(field)]);
    }
    m_remainingTitle->setBuddy(m_remainingValue);
    // In its group box, whose caption then names it and whose letter reaches it; its place in
    // the window stays the same.
    moveIntoGroup(m_actionCombo, ActionGroupIndex);
    // In the group of the fields whose meaning it sets, on its frame beside the caption.
    moveIntoGroup(m_fromNowCheckBox, InputGroupIndex);
    // Beside the action it is for, on its group's frame.
    moveIntoGroup(m_wakeCheckBox, ActionGroupIndex);
    moveIntoGroup(m_whenCombo, InputGroupIndex);
    moveIntoGroup(m_programPane, InputGroupIndex);

    QWidget *previous = nullptr;
    for (const char *name : TabOrder) {
        auto *next = findChild<QWidget *>(QString::fromLatin1(name));
        Q_ASSERT(next);
        if (previous) {
            setTabOrder(previous, next);
        }
        previous = next;
    }
    setTabOrder(previous, m_infoList);
    // Right after the action it is for.
    setTabOrder(m_actionCombo, m_wakeCheckBox);
}
