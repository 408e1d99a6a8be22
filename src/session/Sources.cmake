# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantorel_core PRIVATE
    session/ActionRun.cpp
    session/ActionWarning.h
    session/ActionWarning.cpp
    session/Arming.cpp
    session/CommandRunner.h
    session/CommandRunner.cpp
    session/FieldInput.h
    session/FieldInput.cpp
    session/Help.cpp
    session/HeldStep.h
    session/HeldStep.cpp
    session/Input.cpp
    session/KeepAwake.h
    session/KeepAwake.cpp
    session/Language.cpp
    session/Requests.cpp
    session/RequestOutcome.h
    session/Retargeting.cpp
    session/Session.h
    session/Session.cpp
    session/StartRequest.h
    session/Step.h
    session/Tick.cpp
    session/StatusReport.h
    session/StatusReport.cpp
    session/HandOver.cpp
    session/ActionTrigger.h
    session/ArmedAction.h
    session/ArmedAction.cpp
    session/StartUpFiles.cpp
    session/Schedule.cpp
    session/UnknownAction.h
    session/UnknownAction.cpp)
target_sources(vantorel_core PRIVATE
    session/ActionWake.h
    session/ActionWake.cpp)
target_sources(vantorel_core PRIVATE
    session/ArmingChoice.h
    session/ProgramChoice.cpp)
