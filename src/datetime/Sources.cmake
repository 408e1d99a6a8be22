# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantorel_core PRIVATE
    datetime/Calendar.h
    datetime/Calendar.cpp
    datetime/EventDistance.h
    datetime/EventDistance.cpp
    datetime/FieldEntry.h
    datetime/FieldEntry.cpp
    datetime/FieldSteps.h
    datetime/FieldSteps.cpp
    datetime/FieldTexts.h
    datetime/FieldTexts.cpp
    datetime/InputState.h
    datetime/LocalTime.h
    datetime/NumberText.h
    datetime/NumberText.cpp
    datetime/TimeText.h
    datetime/TimeText.cpp
    datetime/SpokenTime.h
    datetime/SpokenTime.cpp
    datetime/Ticks.h
    datetime/ZoneTime.h
    datetime/ZoneTime.cpp
    datetime/WeeklySchedule.h
    datetime/WeeklySchedule.cpp
    datetime/LocalTimeStream.h
    datetime/LocalTimeStream.cpp)
