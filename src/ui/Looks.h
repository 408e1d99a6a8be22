// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "session/Step.h"
#include "texts/TextTables.h"
#include "ui/Controls.h"

#include <QColor>

#include <array>
#include <optional>

// The twenty coloured buttons, in the order of their captions.
struct ButtonColor {
    Control control;
    QColor normal;
};
inline constexpr int ColoredButtonCount = 20;
const std::array<ButtonColor, ColoredButtonCount> &ButtonColors();
inline const QColor HoverFaceColor{255, 0, 0};

// A coloured button's place in the table, which is also its caption's in the text tables.
int ButtonRecordOf(Control control);

// What a step button changes, and which way.
struct StepButton {
    Control control;
    Step step;
};
// Nothing for a button that steps nothing.
std::optional<StepButton> StepButtonOf(Control control);

// Button faces are light in every palette, so their text is dark in every palette too.
inline const QColor FaceTextColor{0, 0, 0};

// The first seven labels carry the label captions, in caption order; the last is the value display.
struct LabelStyle {
    Control control;
    int fontHeight;
    QColor background;
};
const std::array<LabelStyle, 8> &LabelStyles();

// The group boxes in caption order.
inline constexpr std::array<Control, 5> GroupBoxes{Control::ControlGroup, Control::ActionGroup,
                                                   Control::InputGroup, Control::StatusGroup,
                                                   Control::InfoGroup};
inline constexpr int ActionGroupIndex = static_cast<int>(GroupBoxText::Action);
inline constexpr int InputGroupIndex = static_cast<int>(GroupBoxText::UserInput);
inline constexpr int InformationGroupIndex = static_cast<int>(GroupBoxText::Information);
// The controls that show the tooltips, in tooltip order.
inline constexpr std::array<Control, 21> ToolTipControls{
    Control::StartButton,       Control::ResetButton,       Control::HelpButton,
    Control::LanguageButton,    Control::InvisibleCheckBox, Control::ValidateButton,
    Control::YearPlusButton,    Control::MonthPlusButton,   Control::DayPlusButton,
    Control::HourPlusButton,    Control::MinutePlusButton,  Control::SecondPlusButton,
    Control::LoopPlusButton,    Control::YearMinusButton,   Control::MonthMinusButton,
    Control::DayMinusButton,    Control::HourMinusButton,   Control::MinuteMinusButton,
    Control::SecondMinusButton, Control::LoopMinusButton,   Control::LoopButton,
};
