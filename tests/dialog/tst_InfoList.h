// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// everyLineShowsWhole and lineThatDoesNotFitShowsAsTooltip take their rows from the slots with the
// same name plus _data; the remaining three tests run once.
class InfoListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbersLinesInTheOrderTheyWereAdded();
    void emptyTextGivesOnlyTheNumber();
    void newestLineIsScrolledIntoView();
    void everyLineShowsWhole_data();
    void everyLineShowsWhole();
    void lineThatDoesNotFitShowsAsTooltip_data();
    void lineThatDoesNotFitShowsAsTooltip();
};
