# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Clears the marks of the power-command stand-ins before the tests (ACTION=clear) and fails the
# suite when a test reached one of them (ACTION=check).
if(ACTION STREQUAL "clear")
    file(REMOVE_RECURSE ${MARKS})
    file(MAKE_DIRECTORY ${MARKS})
    return()
endif()
file(GLOB marks ${MARKS}/*)
if(marks)
    set(calls)
    foreach(mark IN LISTS marks)
        file(READ ${mark} call)
        string(APPEND calls ${call})
    endforeach()
    message(FATAL_ERROR "A test reached a power command:\n${calls}")
endif()
