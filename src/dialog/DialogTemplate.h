// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Controls.h"

#include <QRect>
#include <QString>

#include <span>

// The window's controls as the dialog template lays them out, in dialog units.
enum class ControlKind {
    Edit,
    ColoredLabel,
    Button,
    GroupBox,
    ComboBox,
    ListBox,
    CheckBox,
    DropDownList, // a combo box without an edit field
    ProgramPane,  // the program chosen to wait for, and the button to choose it
};

struct ControlTemplate {
    Control control; // its template id
    ControlKind kind;
    const char *objectName;
    const char *templateText;
    QRect dialogUnits;
};

std::span<const ControlTemplate> DialogControls();
const ControlTemplate &DialogControl(Control control);

// The client area of the window in dialog units.
inline constexpr QSize DialogSizeInUnits{373, 187};
