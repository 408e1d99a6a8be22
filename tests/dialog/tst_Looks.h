// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares the slots for the dialog's looks and accessible names. The edge and contrast tests run
// once per palette, the name test once per control and language, the others once.
class LooksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colouredControlsReadWellInEveryPalette_data();
    void colouredControlsReadWellInEveryPalette();
    void controlEdgesStandOutInEveryPalette_data();
    void controlEdgesStandOutInEveryPalette();
    void groupFramesRunAboveTheirControls();
    void actionListOpensAsWideAsItsLongestName();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
};
