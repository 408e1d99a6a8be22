# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantorel_core PRIVATE
    handover/ExitStatus.h
    handover/FolderLock.h
    handover/HandOverChannel.h
    handover/LaterStartConnection.h
    handover/LaterStartConnection.cpp
    handover/FolderLock.cpp
    handover/HandOver.h
    handover/HandOver.cpp
    handover/LaterStartRequest.h
    handover/LaterStartRequest.cpp
    handover/PendingLaterStart.h
    handover/PendingLaterStart.cpp
    handover/RuntimeFolder.h
    handover/RuntimeFolder.cpp
    handover/SingleInstance.h
    handover/SingleInstance.cpp
    handover/ChannelListener.h)
# The hand-over between starts goes through a local socket, or a named pipe on Windows.
if(WIN32)
    target_sources(vantorel_core PRIVATE handover/SingleInstancePipe.cpp)
else()
    target_sources(vantorel_core PRIVATE handover/SingleInstanceSocket.cpp)
endif()
