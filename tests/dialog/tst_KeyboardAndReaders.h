// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares the slots that Qt Test runs as test functions, in the order they stand here. A slot
// whose name ends in _data is not a test itself: it fills the table for the slot of the same name
// without the suffix, which then runs once per row.
class KeyboardAndReadersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabFollowsTheLayout_data();
    void tabFollowsTheLayout();
    void focusDeadlineLeavesAFocusMovedOn();
    void focusDeadlineCountsFromTheLastKey();
    void mnemonicsAreUniqueInEachLanguage_data();
    void mnemonicsAreUniqueInEachLanguage();
    void mnemonicsReachTheirControls_data();
    void mnemonicsReachTheirControls();
    void controlsAreNamedByTheirCaptions_data();
    void controlsAreNamedByTheirCaptions();
    void fieldTellsTheValueItHadBeforeEmptying();
    void outcomesAreAnnounced_data();
    void outcomesAreAnnounced();
    void countingLinesAreNotAnnounced();
    void windowWarningIsAnAlert();
    void stepButtonAnnouncesTheNewValue();
    void listScrollsSidewaysWithTheArrowKeys();
    void focusIsVisibleOnEveryControl_data();
    void focusIsVisibleOnEveryControl();
};
