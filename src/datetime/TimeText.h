// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/LocalTime.h"

#include <QString>

// The clock reading as text, years with at least four digits and the other parts
// with two. The modes, for 2023-09-27 09:10:03:
//   "date"      2023-09-27
//   "time"      09.10.03
//   "datetime"  2023-09-27_09.10.03, the stamp of record lines and export file names
//   "timewc"    09:10:03
// Any other mode gives the "datetime" form, so a stamp is never empty.
QString NowText(const QString &mode, const LocalTime &now);
