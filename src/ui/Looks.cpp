// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Looks.h"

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

const std::array<ButtonColor, ColoredButtonCount> &ButtonColors() {
    static const std::array<ButtonColor, ColoredButtonCount> colors{{
        {1011, Honeydew},  {1008, PapayaWhip}, {1009, LightPink},  {1010, Lavender},
        {1023, LightPink}, {1037, PapayaWhip}, {1038, PapayaWhip}, {1039, PapayaWhip},
        {1040, Orange},    {1041, PapayaWhip}, {1042, PapayaWhip}, {1043, PapayaWhip},
        {1030, Honeydew},  {1031, Honeydew},   {1032, Honeydew},   {1033, Honeydew},
        {1034, Honeydew},  {1035, Honeydew},   {1036, Honeydew},   {1044, LightPink},
    }};
    return colors;
}

const std::array<LabelStyle, 8> &LabelStyles() {
    static const std::array<LabelStyle, 8> styles{{
        {1001, 12, Yellow},
        {1003, 12, Yellow},
        {1004, 12, Yellow},
        {1005, 12, Aquamarine},
        {1006, 12, Aquamarine},
        {1007, 12, Aquamarine},
        {1016, 12, Orange},
        {1018, 17, White},
    }};
    return styles;
}
