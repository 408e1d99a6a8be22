// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/LocalTime.h"

#include <QDataStream>

// A clock reading as it goes from one start of the program to another: its seven parts in turn.
QDataStream &operator<<(QDataStream &stream, const LocalTime &time);
QDataStream &operator>>(QDataStream &stream, LocalTime &time);
