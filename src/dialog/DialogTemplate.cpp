// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/DialogTemplate.h"

#include <algorithm>
#include <array>

namespace {

using enum ControlKind;

constexpr std::array<ControlTemplate, 42> Controls{{
    {1000, Edit, "yearEdit", "", {9, 91, 30, 16}},
    {1001, ColoredLabel, "yearLabel", "Year", {9, 75, 30, 12}},
    {1002, Edit, "monthEdit", "", {43, 91, 30, 16}},
    {1003, ColoredLabel, "monthLabel", "Month", {43, 75, 30, 12}},
    {1004, ColoredLabel, "dayLabel", "Day", {80, 75, 30, 12}},
    {1005, ColoredLabel, "hourLabel", "Hour", {117, 75, 30, 12}},
    {1006, ColoredLabel, "minuteLabel", "Min", {152, 75, 30, 12}},
    {1007, ColoredLabel, "secondLabel", "Sec", {188, 75, 30, 12}},
    {1008, Button, "resetButton", "Reset ", {63, 14, 47, 22}},
    {1009, Button, "helpButton", "Help ", {117, 14, 47, 22}},
    {1010, Button, "languageButton", "D / E", {171, 14, 47, 22}},
    {1011, Button, "startButton", "Start ", {9, 14, 47, 22}},
    {1012, Edit, "dayEdit", "", {77, 91, 30, 16}},
    {1013, Edit, "hourEdit", "", {119, 91, 30, 16}},
    {1014, Edit, "minuteEdit", "", {153, 91, 30, 16}},
    {1015, Edit, "secondEdit", "", {188, 91, 30, 16}},
    {1024, GroupBox, "controlGroup", "Control", {6, 5, 216, 36}},
    {1026, GroupBox, "actionGroup", "Action", {226, 5, 142, 36}},
    {1016, ColoredLabel, "remainingTitleLabel", "Remaining Minutes", {284, 75, 80, 12}},
    {1021, ComboBox, "actionCombo", "", {284, 19, 80, 80}},
    {1022, ListBox, "infoList", "", {9, 128, 356, 51}},
    {1023, Button, "validateButton", "Berechne", {228, 58, 51, 49}},
    {1025, CheckBox, "invisibleCheckBox", "Unsichtbar", {232, 20, 45, 10}},
    {1027, GroupBox, "inputGroup", "Input", {6, 49, 216, 63}},
    {1028, GroupBox, "statusGroup", "Status", {226, 49, 142, 63}},
    {1029, GroupBox, "infoGroup", "Information", {6, 118, 363, 65}},
    {1030, Button, "yearMinusButton", "-", {9, 59, 12, 12}},
    {1031, Button, "monthMinusButton", "-", {43, 59, 12, 12}},
    {1032, Button, "dayMinusButton", "-", {80, 59, 12, 12}},
    {1033, Button, "hourMinusButton", "-", {119, 59, 12, 12}},
    {1034, Button, "minuteMinusButton", "-", {153, 59, 12, 12}},
    {1035, Button, "secondMinusButton", "-", {188, 59, 12, 12}},
    {1036, Button, "loopMinusButton", "-", {284, 59, 12, 12}},
    {1037, Button, "yearPlusButton", "+", {27, 59, 12, 12}},
    {1038, Button, "monthPlusButton", "+", {61, 59, 12, 12}},
    {1039, Button, "dayPlusButton", "+", {95, 59, 12, 12}},
    {1040, Button, "hourPlusButton", "+", {135, 59, 12, 12}},
    {1041, Button, "minutePlusButton", "+", {171, 59, 12, 12}},
    {1042, Button, "secondPlusButton", "+", {206, 59, 12, 12}},
    {1043, Button, "loopPlusButton", "+", {352, 59, 12, 12}},
    {1044, Button, "loopButton", "Schleife", {300, 59, 47, 12}},
    {1018, ColoredLabel, "remainingValueLabel", "RemMin Value", {284, 91, 80, 16}},
}};

} // namespace

std::span<const ControlTemplate> DialogControls() {
    return Controls;
}

const ControlTemplate &DialogControl(int id) {
    const auto found =
        std::find_if(Controls.begin(), Controls.end(),
                     [id](const ControlTemplate &control) { return control.id == id; });
    Q_ASSERT(found != Controls.end());
    return *found;
}
