#include "dialog/Placement.h"

#include <algorithm>

namespace {

// Squared distance from the point to the nearest point of the area.
qint64 DistanceSquared(const QRect &area, const QPoint &point) {
    const qint64 dx =
        std::max({qint64{area.left()} - point.x(), qint64{0}, qint64{point.x()} - area.right()});
    const qint64 dy =
        std::max({qint64{area.top()} - point.y(), qint64{0}, qint64{point.y()} - area.bottom()});
    return dx * dx + dy * dy;
}

int Fitted(int position, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(position, areaStart + areaLength - length));
}

} // namespace

std::optional<QPoint> PositionOnScreens(const QRect &frame, const QList<QRect> &screenAreas) {
    if (screenAreas.isEmpty() ||
        std::any_of(screenAreas.begin(), screenAreas.end(),
                    [&frame](const QRect &area) { return area.contains(frame); })) {
        return std::nullopt;
    }
    const QRect nearest = *std::min_element(
        screenAreas.begin(), screenAreas.end(), [&frame](const QRect &a, const QRect &b) {
            return DistanceSquared(a, frame.center()) < DistanceSquared(b, frame.center());
        });
    return QPoint(Fitted(frame.x(), frame.width(), nearest.x(), nearest.width()),
                  Fitted(frame.y(), frame.height(), nearest.y(), nearest.height()));
}
