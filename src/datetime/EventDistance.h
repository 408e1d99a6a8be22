#pragma once

#include "datetime/FieldTexts.h"

#include <QString>

class TextTables;

// The seconds count of the event time that the fields hold.
qint64 EventSeconds(const FieldTexts &fields);

// A distance in fixed units, taken greedily: years of 365 days and months of
// 30 days, not calendar years and months.
struct DistanceParts {
    qint64 years = 0;
    qint64 months = 0;
    qint64 days = 0;
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;

    friend bool operator==(const DistanceParts &, const DistanceParts &) = default;
};

DistanceParts SplitDistance(qint64 seconds);

// The distance in whole minutes, half a minute rounding up.
qint64 RoundedMinutes(qint64 seconds);

// "Distance from Event: 0 - 0 - 0;  0 : 49 : 57  Years - Months - Days; ..." in
// the current language.
QString DistanceLine(const TextTables &texts, const DistanceParts &parts);
