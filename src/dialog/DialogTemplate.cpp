// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/DialogTemplate.h"

#include <algorithm>
#include <array>

namespace {

using enum ControlKind;

// Each rectangle is x, y, width and height in dialog units, measured from the window's corner even
// for a control that lies in a group box: moveIntoGroup() later subtracts the group's position, so
// the action list at 284, 19 stays in place inside its group at 226, 5. New entries must fit the
// 373 by 187 client area; the Information group ends at 6 + 363 = 369 and 118 + 65 = 183. The
// names are keys too, since the Tab order looks controls up by them, so a rename has to be made in
// both places. The array's size must equal the number of rows: a larger one compiles and adds
// blank entries with null names.
constexpr std::array<ControlTemplate, 52> Controls{{
    {Control::YearEdit, Edit, "yearEdit", "", {9, 91, 30, 16}},
    {Control::YearLabel, ColoredLabel, "yearLabel", "Year", {9, 75, 30, 12}},
    {Control::MonthEdit, Edit, "monthEdit", "", {43, 91, 30, 16}},
    {Control::MonthLabel, ColoredLabel, "monthLabel", "Month", {43, 75, 30, 12}},
    {Control::DayLabel, ColoredLabel, "dayLabel", "Day", {80, 75, 30, 12}},
    {Control::HourLabel, ColoredLabel, "hourLabel", "Hour", {117, 75, 30, 12}},
    {Control::MinuteLabel, ColoredLabel, "minuteLabel", "Min", {152, 75, 30, 12}},
    {Control::SecondLabel, ColoredLabel, "secondLabel", "Sec", {188, 75, 30, 12}},
    {Control::ResetButton, Button, "resetButton", "Reset ", {63, 14, 47, 22}},
    {Control::HelpButton, Button, "helpButton", "Help ", {117, 14, 47, 22}},
    {Control::LanguageButton, Button, "languageButton", "D / E", {171, 14, 47, 22}},
    {Control::StartButton, Button, "startButton", "Start ", {9, 14, 47, 22}},
    {Control::DayEdit, Edit, "dayEdit", "", {77, 91, 30, 16}},
    {Control::HourEdit, Edit, "hourEdit", "", {119, 91, 30, 16}},
    {Control::MinuteEdit, Edit, "minuteEdit", "", {153, 91, 30, 16}},
    {Control::SecondEdit, Edit, "secondEdit", "", {188, 91, 30, 16}},
    {Control::ControlGroup, GroupBox, "controlGroup", "Control", {6, 5, 216, 36}},
    {Control::ActionGroup, GroupBox, "actionGroup", "Action", {226, 5, 142, 36}},
    {Control::RemainingTitleLabel,
     ColoredLabel,
     "remainingTitleLabel",
     "Remaining Minutes",
     {284, 75, 80, 12}},
    {Control::ActionCombo, ComboBox, "actionCombo", "", {284, 19, 80, 80}},
    {Control::InfoList, ListBox, "infoList", "", {9, 128, 356, 51}},
    {Control::ValidateButton, Button, "validateButton", "Berechne", {228, 58, 51, 49}},
    {Control::InvisibleCheckBox, CheckBox, "invisibleCheckBox", "Unsichtbar", {232, 20, 45, 10}},
    {Control::InputGroup, GroupBox, "inputGroup", "Input", {6, 49, 216, 63}},
    {Control::StatusGroup, GroupBox, "statusGroup", "Status", {226, 49, 142, 63}},
    {Control::InfoGroup, GroupBox, "infoGroup", "Information", {6, 118, 363, 65}},
    {Control::YearMinusButton, Button, "yearMinusButton", "-", {9, 59, 12, 12}},
    {Control::MonthMinusButton, Button, "monthMinusButton", "-", {43, 59, 12, 12}},
    {Control::DayMinusButton, Button, "dayMinusButton", "-", {80, 59, 12, 12}},
    {Control::HourMinusButton, Button, "hourMinusButton", "-", {119, 59, 12, 12}},
    {Control::MinuteMinusButton, Button, "minuteMinusButton", "-", {153, 59, 12, 12}},
    {Control::SecondMinusButton, Button, "secondMinusButton", "-", {188, 59, 12, 12}},
    {Control::LoopMinusButton, Button, "loopMinusButton", "-", {284, 59, 12, 12}},
    {Control::YearPlusButton, Button, "yearPlusButton", "+", {27, 59, 12, 12}},
    {Control::MonthPlusButton, Button, "monthPlusButton", "+", {61, 59, 12, 12}},
    {Control::DayPlusButton, Button, "dayPlusButton", "+", {95, 59, 12, 12}},
    {Control::HourPlusButton, Button, "hourPlusButton", "+", {135, 59, 12, 12}},
    {Control::MinutePlusButton, Button, "minutePlusButton", "+", {171, 59, 12, 12}},
    {Control::SecondPlusButton, Button, "secondPlusButton", "+", {206, 59, 12, 12}},
    {Control::LoopPlusButton, Button, "loopPlusButton", "+", {352, 59, 12, 12}},
    {Control::LoopButton, Button, "loopButton", "Schleife", {300, 59, 47, 12}},
    {Control::RemainingValueLabel,
     ColoredLabel,
     "remainingValueLabel",
     "RemMin Value",
     {284, 91, 80, 16}},
    // On the Input group's frame, right of its caption: what the fields below it mean.
    {Control::FromNowCheckBox, CheckBox, "fromNowCheckBox", "From now", {146, 49, 72, 10}},
    // On the Input group's frame, between its caption and From now: what Start arms for.
    {Control::WhenCombo, ComboBox, "whenCombo", "", {78, 47, 92, 40}},
    // Every week: the days in place of the date's fields, and starting with the desktop above
    // them; hidden otherwise.
    {Control::MondayCheckBox, CheckBox, "mondayCheckBox", "Mo", {9, 76, 24, 11}},
    {Control::TuesdayCheckBox, CheckBox, "tuesdayCheckBox", "Tu", {35, 76, 24, 11}},
    {Control::WednesdayCheckBox, CheckBox, "wednesdayCheckBox", "We", {61, 76, 24, 11}},
    {Control::ThursdayCheckBox, CheckBox, "thursdayCheckBox", "Th", {87, 76, 24, 11}},
    {Control::FridayCheckBox, CheckBox, "fridayCheckBox", "Fr", {9, 93, 24, 11}},
    {Control::SaturdayCheckBox, CheckBox, "saturdayCheckBox", "Sa", {35, 93, 24, 11}},
    {Control::SundayCheckBox, CheckBox, "sundayCheckBox", "Su", {61, 93, 24, 11}},
    {Control::StartWithDesktopCheckBox,
     CheckBox,
     "startWithDesktopCheckBox",
     "Start with the desktop",
     {9, 59, 104, 11}},
}};

} // namespace

// Hands out a view of the table, in its written order, without copying it. The table is constant
// and lives as long as the program, so callers may keep the span or pointers into it. The
// rectangles are still in dialog units and need DialogUnits::toPixels() before they can be used as
// widget geometry.
std::span<const ControlTemplate> DialogControls() {
    return Controls;
}

// Gives the template entry of one control as a reference into the same constant table that
// DialogControls() shows, so it stays valid after the call. The control must have an entry there;
// a new id needs its row before it is asked for here.
const ControlTemplate &DialogControl(Control control) {
    // The search goes by id because a row's place says nothing about its control: the day's
    // caption is the fifth row and its edit field the thirteenth. Rows can therefore be reordered
    // without affecting this lookup. If an id stood in two rows, the first would win.
    const auto found =
        std::find_if(Controls.begin(), Controls.end(),
                     [control](const ControlTemplate &entry) { return entry.control == control; });
    // Q_ASSERT stops on an id without a row in debug builds only; where asserts are compiled out,
    // the dereference below relies on the caller having kept to the table.
    Q_ASSERT(found != Controls.end());
    return *found;
}
