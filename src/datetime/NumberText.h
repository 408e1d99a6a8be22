// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Decimal text of the value, with zeros put in front until it has at least
// minimumDigits characters. Longer numbers keep all their digits.
QString NumberText(qint64 value, int minimumDigits);

// Reads a decimal integer from the start of the text the way the C library's
// strtol does with a 32-bit long: white space skipped, an optional sign, then
// digits up to the first other character. No digits give 0; values beyond the
// 32-bit range give its nearest end.
qint32 IntegerValue(QStringView text);

// Fixed-point text with two digits after the point, rounded to nearest like
// printf's "%.2f": 0.125 gives 0.12.
QString TwoDecimalText(double value);
