// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// What the window says to assistive technology without moving the focus: each text comes as an
// alert that screen readers speak at once. Qt 6.4 has no announcement of its own; an object of
// the alert role that shows with its text is what screen readers take for one. It lies in a
// corner, one pixel large, under the controls.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};

// Gives the objects of these classes the alert role: the announcer and the window's warning.
void InstallAlertRole();
