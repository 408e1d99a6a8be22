// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares the test slots for the window; Qt Test runs each private slot as a test function, and
// endingWhileArmedAsksFirst_data fills the table whose rows endingWhileArmedAsksFirst then works
// through one at a time.
class WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void holdsEveryControlWithItsTemplateText();
    void firstExposureShowsEnglishCaptions();
    void resizingMovesNoControl();
    void windowCanBeMinimizedButNotMaximized();
    void escapeEndsWithoutClosingSteps();
    void endingWhileArmedAsksFirst_data();
    void endingWhileArmedAsksFirst();
    void terminationWhileArmedEndsWithoutAsking();
    void enterPressesNothing();
    void fieldsAreNamedByTheirCaptions();
    void coloredLabelPaintsItsStoredTextNotItsWindowText();
    void buttonsWearTheirFaceColours();
    void pointerOnAButtonTurnsItRed();
    void firstExposureMovesTheWindowToTheStoredPosition();
};
