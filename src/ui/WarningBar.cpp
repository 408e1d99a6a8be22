// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/WarningBar.h"

#include "session/Session.h"
#include "texts/Mnemonics.h"
#include "ui/Announcer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WarningBar::WarningBar(Session &session, QWidget *focusAfterAnswer, QWidget *parent)
    : QFrame(parent), m_session(session), m_focusAfterAnswer(focusAfterAnswer),
      m_text(new QLabel(this)), m_cancel(new QPushButton(this)), m_postpone(new QPushButton(this)) {
    InstallAlertRole();
    setObjectName(QStringLiteral("warningBar"));
    setFrameShape(QFrame::Box);
    // It lies over the information list: nothing of the list may show through.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    m_text->setForegroundRole(QPalette::ToolTipText);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_cancel->setObjectName(QStringLiteral("warningCancelButton"));
    m_postpone->setObjectName(QStringLiteral("warningPostponeButton"));
    // In the window, Enter must never press a button: it would answer the warning unseen.
    for (QPushButton *button : {m_cancel, m_postpone}) {
        button->setAutoDefault(false);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_postpone);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, &m_session, &Session::cancelThisTime);
    connect(m_postpone, &QPushButton::clicked, &m_session, &Session::postpone);
    connect(&m_session, &Session::windowWarningChanged, this, &WarningBar::follow);
    connect(&m_session, &Session::languageChanged, this, &WarningBar::retranslate);
    retranslate();
    follow();
}

void WarningBar::follow() {
    const QString &warning = m_session.windowWarning();
    m_text->setText(warning);
    setAccessibleDescription(warning);
    if (warning.isEmpty() && isAncestorOf(QApplication::focusWidget())) {
        m_focusAfterAnswer->setFocus();
    }
    // Above the list it covers, once as it comes; the clock renews its text every second.
    if (!warning.isEmpty() && isHidden()) {
        raise();
    }
    setVisible(!warning.isEmpty());
}

void WarningBar::retranslate() {
    const TextTables &texts = m_session.texts();
    m_cancel->setText(WithMnemonic(texts.message(Msg::CancelButton)));
    m_postpone->setText(WithMnemonic(texts.message(Msg::PostponeButton)));
    setAccessibleName(texts.message(Msg::WarningSummary));
}
