// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// What arrives while start-up asks in a message box: an ending, a later start's request.
class TestStartUpBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void endingRunsTheClosingStepsOnceTheFilesAreRead_data();
    void endingRunsTheClosingStepsOnceTheFilesAreRead();
    void laterStartWaitsUntilTheWindowShows_data();
    void laterStartWaitsUntilTheWindowShows();
};
