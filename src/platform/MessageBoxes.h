// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The modal message boxes and questions that wait for the user.
class MessageBoxes {
public:
    enum class BoxIcon { None, Warning };

    virtual ~MessageBoxes() = default;

    // A modal message box with an OK button; returns when the user has closed it.
    virtual void showMessageBox(const QString &text, BoxIcon icon) = 0;
    // A modal question with Yes and No, No the default; true for Yes.
    virtual bool askYesNo(const QString &text) = 0;
    // Takes away the question that askYesNo shows, which then returns No: what it asked about
    // was settled meanwhile. Does nothing while no question is open.
    virtual void closeQuestion() = 0;
};
