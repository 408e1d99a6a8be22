# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantorel_core PRIVATE
    platform/Platform.h)
target_sources(vantorel_gui PRIVATE
    platform/DesktopPlatform.h
    platform/DesktopPlatform.cpp
    platform/WakeWatcher.h
    platform/WakeWatcher.cpp)
if(NOT WIN32)
    target_sources(vantorel_gui PRIVATE
        platform/DesktopNotifications.h
        platform/DesktopNotifications.cpp
        platform/SleepInhibitor.h
        platform/SleepInhibitor.cpp
        platform/LogindActions.h
        platform/LogindActions.cpp)
    target_link_libraries(vantorel_gui PUBLIC Qt6::DBus)
endif()
if(WIN32)
    # Suspend and its permission.
    target_link_libraries(vantorel_gui PUBLIC powrprof)
endif()
target_sources(vantorel_core PRIVATE
    platform/ZoneSetting.h
    platform/ZoneSetting.cpp)
target_sources(vantorel_core PRIVATE
    platform/WatchedProgram.h
    platform/ProcessWatcher.h
    platform/ProcessWatcher.cpp)
target_sources(vantorel_core PRIVATE
    platform/OneShotTimer.h
    platform/PreciseTimer.h
    platform/PreciseTimer.cpp)
target_sources(vantorel_gui PRIVATE
    platform/ClockWatcher.h
    platform/ClockWatcher.cpp)
