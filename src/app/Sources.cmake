# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantorel_core PRIVATE
    app/ActionCheck.h
    app/ActionCheck.cpp
    app/CommandLine.h
    app/CommandLine.cpp
    app/WorkingFolder.h
    app/WorkingFolder.cpp
    app/ControlAnswer.h
    app/ControlAnswer.cpp
    app/RequestAnswers.h
    app/RequestAnswers.cpp
    app/HandedOptions.h
    app/HandedOptions.cpp
    app/AutostartOption.h
    app/AutostartOption.cpp)
target_sources(vantorel_gui PRIVATE
    app/CVantorelApp.h
    app/WindowlessStart.h
    app/WindowlessStart.cpp
    app/Program.h
    app/Program.cpp
    app/CVantorelApp.cpp)
# POSIX signals have no Windows form.
if(NOT WIN32)
    target_sources(vantorel_gui PRIVATE
        app/TerminationSignals.h
        app/TerminationSignals.cpp
        app/DetachedStart.h
        app/DetachedStart.cpp
        app/DisplayLoss.h
        app/DisplayLoss.cpp
        app/WindowlessProgram.h
        app/WindowlessProgram.cpp)
endif()
