// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

// Prints "first-paint" and the CPU time the process has used so far, in nanoseconds, as one
// line on standard output once the first window has painted itself and handed its picture
// on. The starting benchmark takes the wall time from the line's arrival.
void ReportFirstPaint(QCoreApplication &app);
