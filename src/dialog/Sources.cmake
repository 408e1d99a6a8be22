# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantorel_core PRIVATE
    dialog/DialogTemplate.h
    dialog/DialogTemplate.cpp
    dialog/Placement.h
    dialog/Placement.cpp)
target_sources(vantorel_gui PRIVATE
    dialog/ApplyLanguage.cpp
    dialog/CVantorelDlg.h
    dialog/CVantorelDlg.cpp
    dialog/DialogUnits.h
    dialog/DialogUnits.cpp
    dialog/Closing.cpp
    dialog/KeyboardAccess.cpp
    dialog/OnInitDialog.cpp
    dialog/StepButtons.cpp
    dialog/StyleSetUp.cpp
    dialog/WindowLife.cpp
    dialog/ArmingChoice.cpp
    dialog/WeeklyChoice.cpp)
