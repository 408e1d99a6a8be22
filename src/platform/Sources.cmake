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
    platform/SystemClock.h
    platform/CommandShell.h
    platform/DesktopOpener.h
    platform/Notifier.h
    platform/PowerControl.h
    platform/MessageBoxes.h
    platform/DesktopEnvironment.h
    platform/AlarmClock.h)
target_sources(vantorel_gui PRIVATE
    platform/WakeAlarm.h
    platform/WakeAlarm.cpp)
# MinGW's powrprof.h has no include guard: one unit of the unity build may include it only once.
set_source_files_properties(platform/WakeAlarm.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
target_sources(vantorel_core PRIVATE
    platform/RunningProgram.h
    platform/ProgramList.h
    platform/ProcessList.h
    platform/ProcessList.cpp)
target_sources(vantorel_gui PRIVATE
    platform/WindowTitles.h
    platform/WindowTitles.cpp)
if(NOT WIN32)
    # The window titles of the programs, where an X server tells them.
    find_library(VANTOREL_XCB_LIBRARY xcb REQUIRED)
    target_link_libraries(vantorel_gui PRIVATE ${VANTOREL_XCB_LIBRARY})
endif()
target_sources(vantorel_core PRIVATE
    platform/DesktopStart.h
    platform/AutostartEntry.h
    platform/AutostartEntry.cpp)
target_sources(vantorel_core PRIVATE
    platform/OneShotTimer.h
    platform/PreciseTimer.h
    platform/PreciseTimer.cpp)
target_sources(vantorel_gui PRIVATE
    platform/ClockWatcher.h
    platform/ClockWatcher.cpp)
