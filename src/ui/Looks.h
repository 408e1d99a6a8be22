// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include <array>

// The twenty coloured buttons, in the order of their captions.
struct ButtonColor {
    int id;
    QColor normal;
};
inline constexpr int ColoredButtonCount = 20;
const std::array<ButtonColor, ColoredButtonCount> &ButtonColors();
inline const QColor HoverFaceColor{255, 0, 0};

// Records of the step buttons within the colour table: "+" year to loop time, then "-".
inline constexpr int FirstStepButtonRecord = 5;
inline constexpr int LastStepButtonRecord = 18;
// What a step button changes: 0 to 5 the six fields in caption order, then the loop time.
inline constexpr int StepTargetCount = 7;
inline constexpr int LoopTimeStepTarget = 6;
inline int StepTargetOf(int record) {
    return (record - FirstStepButtonRecord) % StepTargetCount;
}
inline int StepOf(int record) {
    return record < FirstStepButtonRecord + StepTargetCount ? 1 : -1;
}

// Button faces are light in every palette, so their text is dark in every palette too.
inline const QColor FaceTextColor{0, 0, 0};

// The first seven labels carry the label captions, in caption order; the last is the value display.
struct LabelStyle {
    int id;
    int fontHeight;
    QColor background;
};
const std::array<LabelStyle, 8> &LabelStyles();

// The group boxes in caption order.
inline constexpr std::array<int, 5> GroupBoxIds{1024, 1026, 1027, 1028, 1029};
inline constexpr int ActionGroupIndex = 1;
inline constexpr int InformationGroupIndex = 4;
// The controls that show the tooltips, in tooltip order.
inline constexpr std::array<int, 21> ToolTipControlIds{1011, 1008, 1009, 1010, 1025, 1023, 1037,
                                                       1038, 1039, 1040, 1041, 1042, 1043, 1030,
                                                       1031, 1032, 1033, 1034, 1035, 1036, 1044};
