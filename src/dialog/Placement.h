// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where a window frame must move so that it lies wholly within one of the screens' areas:
// nothing when it already does; otherwise the nearest position on the screen nearest to it.
// A frame larger than the screen keeps its top-left corner, and so its title bar, on it.
// Any stored position is accepted, however far off, without overflow.
std::optional<QPoint> PositionOnScreens(QPoint topLeft, QSize size,
                                        const QList<QRect> &screenAreas);
