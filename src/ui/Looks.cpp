// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Looks.h"

#include <algorithm>

namespace {
const QColor Honeydew{240, 255, 240};
const QColor PapayaWhip{255, 239, 213};
const QColor LightPink{255, 225, 255};
const QColor Lavender{230, 230, 250};
const QColor Orange{255, 165, 0};
const QColor Yellow{255, 255, 0};
const QColor Aquamarine{127, 255, 212};
const QColor White{255, 255, 255};
} // namespace

// A row's place is the button's record, by which CVantorelDlg::setUpStyles() also picks from
// m_buttons, so moving a row here gives other buttons its colour unless m_buttons moves with it. A
// row left out still compiles: the array then ends in a value-initialized entry with an invalid
// colour.
const std::array<ButtonColor, ColoredButtonCount> &ButtonColors() {
    // Built on the first call and kept from then on, so callers may hold on to the returned
    // reference.
    static const std::array<ButtonColor, ColoredButtonCount> colors{{
        {Control::StartButton, Honeydew},        {Control::ResetButton, PapayaWhip},
        {Control::HelpButton, LightPink},        {Control::LanguageButton, Lavender},
        {Control::ValidateButton, LightPink},    {Control::YearPlusButton, PapayaWhip},
        {Control::MonthPlusButton, PapayaWhip},  {Control::DayPlusButton, PapayaWhip},
        {Control::HourPlusButton, Orange},       {Control::MinutePlusButton, PapayaWhip},
        {Control::SecondPlusButton, PapayaWhip}, {Control::LoopPlusButton, PapayaWhip},
        {Control::YearMinusButton, Honeydew},    {Control::MonthMinusButton, Honeydew},
        {Control::DayMinusButton, Honeydew},     {Control::HourMinusButton, Honeydew},
        {Control::MinuteMinusButton, Honeydew},  {Control::SecondMinusButton, Honeydew},
        {Control::LoopMinusButton, Honeydew},    {Control::LoopButton, LightPink},
    }};
    return colors;
}

// Read by position, not by control: setUpStyles() gives the label at index 7 of m_labels the
// height 17 and the white background of the last row.
const std::array<LabelStyle, 8> &LabelStyles() {
    static const std::array<LabelStyle, 8> styles{{
        {Control::YearLabel, 12, Yellow},
        {Control::MonthLabel, 12, Yellow},
        {Control::DayLabel, 12, Yellow},
        {Control::HourLabel, 12, Aquamarine},
        {Control::MinuteLabel, 12, Aquamarine},
        {Control::SecondLabel, 12, Aquamarine},
        {Control::RemainingTitleLabel, 12, Orange},
        {Control::RemainingValueLabel, 17, White},
    }};
    return styles;
}

// Searches the table from the front and returns the distance to the match: 0 for StartButton, 2
// for HelpButton, 19 for LoopButton.
int ButtonRecordOf(Control control) {
    const auto &colors = ButtonColors();
    const auto found =
        std::find_if(colors.begin(), colors.end(),
                     [control](const ButtonColor &color) { return color.control == control; });
    // The control must be one of the table's. Release builds drop this check, and a control
    // without a row would then give 20, one past the last valid record.
    Q_ASSERT(found != colors.end());
    return int(found - colors.begin());
}

// The loop's plus and minus buttons do have a step, one whose field is empty; a caller must tell
// that from the empty result that StartButton or LoopButton gives.
std::optional<StepButton> StepButtonOf(Control control) {
    // Rows are found by their control, so their order carries no meaning here.
    static constexpr std::array<StepButton, 14> StepButtons{{
        {Control::YearPlusButton, {Field::Year, 1}},
        {Control::MonthPlusButton, {Field::Month, 1}},
        {Control::DayPlusButton, {Field::Day, 1}},
        {Control::HourPlusButton, {Field::Hour, 1}},
        {Control::MinutePlusButton, {Field::Minute, 1}},
        {Control::SecondPlusButton, {Field::Second, 1}},
        {Control::LoopPlusButton, {std::nullopt, 1}},
        {Control::YearMinusButton, {Field::Year, -1}},
        {Control::MonthMinusButton, {Field::Month, -1}},
        {Control::DayMinusButton, {Field::Day, -1}},
        {Control::HourMinusButton, {Field::Hour, -1}},
        {Control::MinuteMinusButton, {Field::Minute, -1}},
        {Control::SecondMinusButton, {Field::Second, -1}},
        {Control::LoopMinusButton, {std::nullopt, -1}},
    }};
    const auto found =
        std::find_if(StepButtons.begin(), StepButtons.end(),
                     [control](const StepButton &step) { return step.control == control; });
    // The explicit optional gives both branches a common type, which std::nullopt and a bare
    // StepButton lack.
    return found == StepButtons.end() ? std::nullopt : std::optional<StepButton>(*found);
}
