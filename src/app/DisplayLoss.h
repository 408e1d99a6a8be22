// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class Session;

// Qt ends a program whose display went away (the X server stopped, the compositor died) there and
// then, without the closing steps: through exit() for X, after a last word for Wayland. While an
// action is armed that does not end the desktop session, the program hands its run at that exit to
// a windowless program of its folder, which claims the folder once this process has let go of it
// and goes on with the countdown. One object per process, for as long as the window runs.
class DisplayLoss final : public QObject {
    Q_OBJECT
public:
    DisplayLoss(Session &session, const QString &workingFolder);
    // Ending by the closing steps hands nothing over.
    ~DisplayLoss() override;

private:
    void keepUp();

    Session &m_session;
};
