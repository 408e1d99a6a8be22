// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/MessageBoxes.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

// Message boxes and questions that close at once, each recorded, with the test's answer.
class FakeMessageBoxes : public virtual MessageBoxes {
public:
    struct MessageBox {
        QString text;
        BoxIcon icon;
    };
    QList<MessageBox> messageBoxes;
    // Called while a message box is open, as its own event loop would run.
    std::function<void()> duringMessageBox;
    // The questions asked, and the answer to each.
    QList<QString> questions;
    bool answerYes = false;
    // Called while a question is open, as its own event loop would run.
    std::function<void()> duringQuestion;
    bool questionOpen = false;
    // How many questions the program closed itself before they were answered.
    int questionsClosed = 0;

    void showMessageBox(const QString &text, BoxIcon icon) override {
        messageBoxes.append({text, icon});
        if (duringMessageBox) {
            duringMessageBox();
        }
    }
    // A question the program closes while it is open is answered No.
    bool askYesNo(const QString &text) override {
        questions.append(text);
        questionOpen = true;
        const int closedBefore = questionsClosed;
        if (duringQuestion) {
            duringQuestion();
        }
        questionOpen = false;
        return answerYes && questionsClosed == closedBefore;
    }
    void closeQuestion() override {
        if (std::exchange(questionOpen, false)) {
            ++questionsClosed;
        }
    }
};
