#pragma once

#include <QObject>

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
