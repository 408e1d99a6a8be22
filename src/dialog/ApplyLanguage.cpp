// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/CVantorelDlg.h"

#include "texts/Mnemonics.h"
#include "ui/CColoredLabel.h"
#include "ui/InfoLineList.h"
#include "ui/ProgramChoicePane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <map>

void CVantorelDlg::ApplyLanguage() {
    const TextTables &texts = m_session.texts();
    for (int record = 0; record < ColoredButtonCount; ++record) {
        m_buttons[std::size_t(record)]->setText(WithMnemonic(texts.buttonCaption(record)));
    }
    for (int index = 0; index < LabelCount; ++index) {
        // The value display's title names no control that its letter could reach.
        const QString caption = texts.labelCaption(index);
        m_labels[std::size_t(index)]->setLabelText(
            m_labels[std::size_t(index)] == m_remainingTitle ? caption : WithMnemonic(caption));
    }
    for (int index = 0; index < GroupBoxCount; ++index) {
        const QString caption = texts.groupBoxCaption(index);
        m_groupBoxes[std::size_t(index)]->setTitle(index == ActionGroupIndex ? WithMnemonic(caption)
                                                                             : caption);
    }
    m_invisibleCheckBox->setText(WithMnemonic(texts.message(Msg::Invisible)));
    m_fromNowCheckBox->setText(WithMnemonic(texts.message(Msg::FromNow)));
    m_fromNowCheckBox->setToolTip(texts.message(Msg::FromNowToolTip));
    m_wakeCheckBox->setText(WithMnemonic(texts.message(Msg::WakeCheckBox)));
    m_wakeCheckBox->setToolTip(texts.message(Msg::WakeToolTip));
    // As wide as its caption in this language, which a font of the system may make wider than
    // its place: the box's right edge stays, where the box is, left of its caption.
    for (QCheckBox *box : {m_invisibleCheckBox, m_fromNowCheckBox, m_wakeCheckBox}) {
        QRect fitted = box->geometry();
        fitted.setLeft(fitted.right() + 1 - box->sizeHint().width());
        box->setGeometry(fitted);
    }
    m_whenCombo->setItemText(int(ArmingChoice::AtTime), texts.message(Msg::ArmAtTime));
    m_whenCombo->setItemText(int(ArmingChoice::ProgramEnd), texts.message(Msg::ArmWhenProgramEnds));
    m_whenCombo->setItemText(int(ArmingChoice::EveryWeek), texts.message(Msg::WhenEveryWeek));
    // A reader names the box by the choice it shows, and this tells what the choice is of.
    m_whenCombo->setAccessibleDescription(texts.message(Msg::ArmingChoiceName));
    m_whenCombo->setToolTip(texts.message(Msg::ArmingChoiceToolTip));
    placeWhenCombo();
    m_programPane->applyLanguage();

    std::map<Control, QWidget *> toolTipControls;
    for (std::size_t record = 0; record < m_buttons.size(); ++record) {
        toolTipControls[ButtonColors()[record].control] = m_buttons[record];
    }
    toolTipControls[Control::InvisibleCheckBox] = m_invisibleCheckBox;
    for (int index = 0; index < ToolTipCount; ++index) {
        toolTipControls.at(ToolTipControls[std::size_t(index)])->setToolTip(texts.toolTip(index));
    }

    // Screen readers name each field by the caption above it, each step button by what it
    // steps, and the two lists by their group's caption.
    for (const Field field : AllFields) {
        m_fields[std::size_t(field)]->setAccessibleName(texts.labelCaption(LabelIndexOf(field)));
    }
    for (int record = 0; record < ColoredButtonCount; ++record) {
        const std::optional<StepButton> button =
            StepButtonOf(ButtonColors()[std::size_t(record)].control);
        if (!button) {
            continue;
        }
        const std::optional<Field> field = button->step.field;
        const QString stepped =
            field ? texts.labelCaption(LabelIndexOf(*field)) : texts.message(Msg::LoopTimeTitle);
        m_buttons[std::size_t(record)]->setAccessibleName(stepped + u' ' +
                                                          texts.buttonCaption(record));
    }
    m_actionCombo->setAccessibleName(texts.groupBoxCaption(ActionGroupIndex));
    m_infoList->setAccessibleName(texts.groupBoxCaption(InformationGroupIndex));
    applyWeeklyLanguage();
}
