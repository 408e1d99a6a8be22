# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantorel_core PRIVATE
    app/ActionCheck.h
    app/ActionCheck.cpp
    app/CommandLine.h
    app/CommandLine.cpp
    app/ExitStatus.h
    app/LaterStartRequest.h
    app/LaterStartRequest.cpp
    app/PendingLaterStart.h
    app/PendingLaterStart.cpp
    app/WorkingFolder.h
    app/WorkingFolder.cpp
    app/ControlAnswer.h
    app/ControlAnswer.cpp
    app/RequestAnswers.h
    app/RequestAnswers.cpp)
target_sources(vantorel_gui PRIVATE
    app/CVantorelApp.h
    app/WindowlessStart.h
    app/WindowlessStart.cpp
    app/Program.h
    app/Program.cpp
    app/RuntimeFolder.h
    app/RuntimeFolder.cpp
    app/CVantorelApp.cpp)
# The hand-over between starts goes through a local socket, or a named pipe on Windows; POSIX
# signals have no Windows form.
target_sources(vantorel_gui PRIVATE
    app/FolderLock.h
    app/FolderLock.cpp
    app/SingleInstance.h
    app/SingleInstance.cpp
    app/HandOver.h
    app/HandOver.cpp)
if(WIN32)
    target_sources(vantorel_gui PRIVATE app/SingleInstancePipe.cpp)
else()
    target_sources(vantorel_gui PRIVATE
        app/SingleInstanceSocket.cpp
        app/TerminationSignals.h
        app/TerminationSignals.cpp
        app/DetachedStart.h
        app/DetachedStart.cpp
        app/DisplayLoss.h
        app/DisplayLoss.cpp
        app/WindowlessProgram.h
        app/WindowlessProgram.cpp)
endif()
