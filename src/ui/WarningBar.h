// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class Session;

// The warning before the action, shown in the window where no notification can carry it:
// its text and its two answers, Cancel and Postpone, visible while the session has a warning
// for the window.
class WarningBar final : public QFrame {
    Q_OBJECT
public:
    // Once answered, the focus goes on to the given control: left to itself it would fall on
    // the next one in the window, an input field that a fresh entry empties.
    WarningBar(Session &session, QWidget *focusAfterAnswer, QWidget *parent);

private:
    void follow();
    void retranslate();

    Session &m_session;
    QWidget *const m_focusAfterAnswer;
    QLabel *m_text = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_postpone = nullptr;
};
