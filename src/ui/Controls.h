// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's controls by name. Each one's value is its id in the dialog template, which gives
// it its place, type and text (dialog/DialogTemplate.cpp); colours, captions and tooltips are
// looked up by it (ui/Looks.h).
enum class Control {
    YearEdit = 1000,
    YearLabel = 1001,
    MonthEdit = 1002,
    MonthLabel = 1003,
    DayLabel = 1004,
    HourLabel = 1005,
    MinuteLabel = 1006,
    SecondLabel = 1007,
    ResetButton = 1008,
    HelpButton = 1009,
    LanguageButton = 1010,
    StartButton = 1011,
    DayEdit = 1012,
    HourEdit = 1013,
    MinuteEdit = 1014,
    SecondEdit = 1015,
    RemainingTitleLabel = 1016,
    RemainingValueLabel = 1018,
    ActionCombo = 1021,
    InfoList = 1022,
    ValidateButton = 1023,
    ControlGroup = 1024,
    InvisibleCheckBox = 1025,
    ActionGroup = 1026,
    InputGroup = 1027,
    StatusGroup = 1028,
    InfoGroup = 1029,
    YearMinusButton = 1030,
    MonthMinusButton = 1031,
    DayMinusButton = 1032,
    HourMinusButton = 1033,
    MinuteMinusButton = 1034,
    SecondMinusButton = 1035,
    LoopMinusButton = 1036,
    YearPlusButton = 1037,
    MonthPlusButton = 1038,
    DayPlusButton = 1039,
    HourPlusButton = 1040,
    MinutePlusButton = 1041,
    SecondPlusButton = 1042,
    LoopPlusButton = 1043,
    LoopButton = 1044,
    FromNowCheckBox = 1045,
    WakeCheckBox = 1046,
};
