// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ProgramChoicePane.h"

#include "session/Session.h"
#include "texts/Mnemonics.h"
#include "ui/ProgramPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ProgramChoicePane::ProgramChoicePane(Session &session, QWidget *parent)
    : QWidget(parent), m_session(session), m_caption(new QLabel(this)),
      m_program(new QLineEdit(this)), m_choose(new QPushButton(this)) {
    m_caption->setBuddy(m_program);
    m_program->setObjectName(QStringLiteral("programEdit"));
    m_program->setReadOnly(true);
    m_choose->setObjectName(QStringLiteral("chooseProgramButton"));
    // Enter must never press a button of the window.
    m_choose->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_caption);
    layout->addWidget(m_program);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_choose);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    layout->addStretch();
    connect(m_choose, &QPushButton::clicked, this, &ProgramChoicePane::openPicker);
    connect(&session, &Session::programChosen, this, &ProgramChoicePane::showChoice);
}

void ProgramChoicePane::openPicker() {
    auto *picker = new ProgramPicker(m_session, window());
    // Back to the button, whatever the answer, so that Start is a Tab away.
    connect(picker, &QDialog::finished, m_choose, [choose = m_choose] {
        choose->activateWindow();
        choose->setFocus();
    });
    picker->open();
    // Typing goes into its search field at once.
    picker->activateWindow();
}

void ProgramChoicePane::applyLanguage() {
    const TextTables &texts = m_session.texts();
    m_caption->setText(texts.message(Msg::ProgramToWaitFor));
    m_program->setAccessibleName(texts.message(Msg::ProgramToWaitFor));
    m_choose->setText(WithMnemonic(texts.message(Msg::ChooseProgram)));
    m_choose->setToolTip(texts.message(Msg::ChooseProgramToolTip));
    showChoice();
}

void ProgramChoicePane::showChoice() {
    const QString chosen = m_session.chosenProgramText();
    m_program->setText(chosen);
    m_program->setPlaceholderText(m_session.texts().message(Msg::NoProgramChosen));
    // A reader hears "none chosen" where the field is empty.
    m_program->setAccessibleDescription(
        chosen.isEmpty() ? m_session.texts().message(Msg::NoProgramChosen) : QString());
}
