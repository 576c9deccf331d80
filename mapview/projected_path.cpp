/*
 * Turns positions into unit-square points with their box, and thins those points per zoom level on
 * demand. Thinning takes two passes: points close to the last kept one are dropped, then spans are
 * split at their farthest point until no inner point lies beyond the tolerance. Distances and
 * tolerance are compared squared, so no roots are taken.
 */
#include "mapview/projected_path.h"

#include <algorithm>
#include <cmath>

#include "mapview/map_camera.h"
#include "mapview/screen_projection.h"

namespace tarnwell::mapview {
namespace {

constexpr int kHighestSimplifiedZoom = 30;

double squaredDistance(QPointF a, QPointF b) {
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

double squaredDistanceToSegment(QPointF point, QPointF from, QPointF to) {
    const QPointF along = to - from;
    const double length = along.x() * along.x() + along.y() * along.y();
    // A ring that repeats its first position starts with a span of no length; dividing by it would
    // give NaN, which never compares greater, so the inner points would be lost.
    if (length == 0.0) {
        return squaredDistance(point, from);
    }
    const QPointF offset = point - from;
    // Clamped so that a point past an end is measured to that end: (13, 4) against (0, 0) to (10,
    // 0) gives t = 1.3, cut to 1, and 9 + 16 = 25.
    const double t =
        std::clamp((offset.x() * along.x() + offset.y() * along.y()) / length, 0.0, 1.0);
    return squaredDistance(point, from + along * t);
}

// Compares with the last kept point, not the previous one, so small steps add up: at tolerance 1,
// the values 0, 0.6, 1.2, 1.8, 3 become 0, 1.2, 3. Needs at least two points, or the only one
// would be doubled.
std::vector<QPointF> withoutNearNeighbours(const std::vector<QPointF>& points, double squared) {
    std::vector<QPointF> kept;
    kept.reserve(points.size());
    kept.push_back(points.front());
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (squaredDistance(points[i], kept.back()) > squared) {
            kept.push_back(points[i]);
        }
    }
    kept.push_back(points.back());
    return kept;
}

}  // namespace

std::vector<QPointF> simplifiedLine(const std::vector<QPointF>& points, double tolerance) {
    if (points.size() <= 2) {
        return points;
    }
    const double squared = tolerance * tolerance;
    const std::vector<QPointF> near = withoutNearNeighbours(points, squared);
    std::vector<bool> keep(near.size(), false);
    keep.front() = true;
    keep.back() = true;
    // An explicit stack: a line of a million points would overflow a recursion.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, near.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest = squared;
        std::size_t index = 0;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double distance = squaredDistanceToSegment(near[i], near[first], near[last]);
            if (distance > farthest) {
                farthest = distance;
                index = i;
            }
        }
        // Zero can stand for "no split", as inner indices start at 1.
        if (index != 0) {
            keep[index] = true;
            spans.emplace_back(first, index);
            spans.emplace_back(index, last);
        }
    }
    std::vector<QPointF> simplified;
    for (std::size_t i = 0; i < near.size(); ++i) {
        if (keep[i]) {
            simplified.push_back(near[i]);
        }
    }
    return simplified;
}

ProjectedPath::ProjectedPath(const std::vector<LatLng>& positions) {
    points_.reserve(positions.size());
    QPointF point;
    for (const LatLng& position : positions) {
        if (ScreenProjection::normalise(position, point)) {
            points_.push_back(point);
        }
    }
    if (points_.empty()) {
        return;
    }
    double left = points_.front().x(), right = left;
    double top = points_.front().y(), bottom = top;
    for (const QPointF& p : points_) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    bounds_ = QRectF(QPointF(left, top), QPointF(right, bottom));
}

const std::vector<QPointF>& ProjectedPath::simplifiedFor(double zoom,
                                                         double tolerancePixels) const {
    // Rounded up, so zoom 12.3 uses level 13 and its finer tolerance. The level alone is the key,
    // so a path has to be asked with the same tolerance each time.
    const int level = std::clamp(int(std::ceil(zoom)), 0, kHighestSimplifiedZoom);
    auto found = simplified_.find(level);
    if (found == simplified_.end()) {
        const double tolerance = tolerancePixels / MapCamera::worldSize(level);
        found = simplified_.emplace(level, simplifiedLine(points_, tolerance)).first;
    }
    return found->second;
}

}  // namespace tarnwell::mapview
