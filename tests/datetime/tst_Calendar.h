#pragma once

#include <QObject>

class TestCalendar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondsSinceOrigin_data();
    void secondsSinceOrigin();
    void consecutiveSecondsDifferByOne_data();
    void consecutiveSecondsDifferByOne();
    void partsBeyondTheirRangeRunOn_data();
    void partsBeyondTheirRangeRunOn();
    void gregorianYearLengths_data();
    void gregorianYearLengths();
    void daysInMonth_data();
    void daysInMonth();
    void clockCountsEveryReadingAlike();
};
