# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The helper that holds the alarm clock where the program may not: no Qt, nothing but its job,
# as the package gives it a capability. Windows needs none.
if(NOT WIN32)
    add_executable(vantorel-wake wakehelper/main.cpp)
    install(TARGETS vantorel-wake RUNTIME DESTINATION libexec/vantorel)
endif()
