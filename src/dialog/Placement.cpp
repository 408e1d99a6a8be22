// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/Placement.h"

#include <algorithm>

namespace {

// One axis of a frame or an area, in 64 bits so that no stored position can overflow.
struct Span {
    qint64 start;
    qint64 length;

    qint64 end() const { return start + length; }
    bool contains(const Span &other) const { return start <= other.start && other.end() <= end(); }
    qint64 distanceTo(qint64 point) const {
        return std::max({start - point, qint64{0}, point - (end() - 1)});
    }
    // The start nearest to the other's that keeps a span of its length within this one; this
    // one's start when it cannot fit.
    qint64 fit(const Span &other) const {
        return std::max(start, std::min(other.start, end() - other.length));
    }
};

Span Across(const QRect &area) {
    return {area.x(), area.width()};
}

Span Down(const QRect &area) {
    return {area.y(), area.height()};
}

} // namespace

std::optional<QPoint> PositionOnScreens(QPoint topLeft, QSize size,
                                        const QList<QRect> &screenAreas) {
    const Span across{topLeft.x(), size.width()};
    const Span down{topLeft.y(), size.height()};
    const auto holdsFrame = [&](const QRect &area) {
        return Across(area).contains(across) && Down(area).contains(down);
    };
    if (screenAreas.isEmpty() || std::any_of(screenAreas.begin(), screenAreas.end(), holdsFrame)) {
        return std::nullopt;
    }
    const qint64 centreX = across.start + across.length / 2;
    const qint64 centreY = down.start + down.length / 2;
    // Distances to a far-off point exceed 64 bits when squared.
    const auto distanceSquared = [&](const QRect &area) {
        const double dx = double(Across(area).distanceTo(centreX));
        const double dy = double(Down(area).distanceTo(centreY));
        return dx * dx + dy * dy;
    };
    const QRect nearest = *std::min_element(
        screenAreas.begin(), screenAreas.end(),
        [&](const QRect &a, const QRect &b) { return distanceSquared(a) < distanceSquared(b); });
    return QPoint(int(Across(nearest).fit(across)), int(Down(nearest).fit(down)));
}
