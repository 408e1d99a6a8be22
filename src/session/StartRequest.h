// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/LocalTime.h"
#include "datetime/SpokenTime.h"
#include "datetime/WeeklySchedule.h"
#include "platform/WatchedProgram.h"

#include <QString>

#include <optional>

// What a start of the program asks of the session, from its own command line or from a later
// start in the same folder; a part left empty asks nothing.
struct StartRequest {
    // --at: the event time for the six fields, as a user would type it.
    std::optional<LocalTime> eventTime;
    // --in: the event lies this many seconds after the moment the request is taken.
    std::optional<qint64> delaySeconds;
    // --action: the name of the action to select, as the action list shows it.
    QString actionName;
    // --start: press Start once the fields and the action are set.
    bool start = false;
    // --at with a time of day alone: the next time the clock shows it, today or tomorrow.
    std::optional<TimeOfDay> timeOfDay;
    // --after: the action comes when this program ends, after a warning.
    std::optional<WatchedProgram> afterProgram;
    // --wake: the computer is woken from sleep for the action.
    bool wake = false;
    // --every: the action comes at each occurrence of the weekly schedule.
    std::optional<WeeklySchedule> schedule;

    friend bool operator==(const StartRequest &, const StartRequest &) = default;
};
