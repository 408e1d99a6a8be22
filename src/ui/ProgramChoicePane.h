// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class Session;

// Where the fields of a time stand while Start waits for a program's end: the program chosen,
// and the button that opens the list of the user's running programs to choose it from.
class ProgramChoicePane final : public QWidget {
    Q_OBJECT
public:
    ProgramChoicePane(Session &session, QWidget *parent);

    QPushButton *chooseButton() const { return m_choose; }
    // Opens the list of running programs over the window.
    void openPicker();
    void applyLanguage();

private:
    void showChoice();

    Session &m_session;
    QLabel *m_caption;
    QLineEdit *m_program;
    QPushButton *m_choose;
};
