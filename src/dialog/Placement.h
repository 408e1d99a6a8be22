#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

// Where a window frame must move so that it lies wholly within one of the screens' areas:
// nothing when it already does; otherwise the nearest position on the screen nearest to it.
// A frame larger than the screen keeps its top-left corner, and so its title bar, on it.
std::optional<QPoint> PositionOnScreens(const QRect &frame, const QList<QRect> &screenAreas);
