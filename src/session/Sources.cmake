# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantorel_core PRIVATE
    session/ActionExecution.cpp
    session/Countdown.cpp
    session/FieldInput.cpp
    session/Help.cpp
    session/KeepAwake.cpp
    session/Language.cpp
    session/RequestOutcome.h
    session/Session.h
    session/Session.cpp
    session/Start.cpp
    session/StartRequest.h
    session/Steps.cpp
    session/Tick.cpp
    session/ValidateReset.cpp
    session/Warning.cpp
    session/ZoneChange.cpp)
