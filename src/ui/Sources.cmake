# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantorel_gui PRIVATE
    ui/Announcer.h
    ui/Announcer.cpp
    ui/CColoredLabel.h
    ui/CColoredLabel.cpp
    ui/Contrast.h
    ui/Contrast.cpp
    ui/ControlEdgeStyle.h
    ui/ControlEdgeStyle.cpp
    ui/Fonts.h
    ui/Fonts.cpp
    ui/GroupFrameStyle.h
    ui/GroupFrameStyle.cpp
    ui/InfoLineList.h
    ui/InfoLineList.cpp
    ui/Looks.h
    ui/Looks.cpp
    ui/TrayIcon.h
    ui/TrayIcon.cpp
    ui/WarningBar.h
    ui/WarningBar.cpp
    ui/WholeLineDelegate.h
    ui/WholeLineDelegate.cpp
    ui/QtTranslation.h
    ui/QtTranslation.cpp)
target_sources(vantorel_gui PRIVATE
    ui/ProgramPicker.h
    ui/ProgramPicker.cpp
    ui/ProgramChoicePane.h
    ui/ProgramChoicePane.cpp)
