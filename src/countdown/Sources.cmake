# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantorel_core PRIVATE
    countdown/Countdown.h
    countdown/Countdown.cpp
    countdown/CountdownState.h)
