#include "mapview/stroke_painter.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace tarnwell::mapview {
namespace {

QPen roundPen(const QColor& color, double width) {
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// The rasteriser slows down far more than in proportion on one long outline that crosses itself
// many times; runs of this many points keep each outline small.
constexpr std::size_t kPointsPerRun = 64;

void drawLine(QPainter& painter, std::span<const QPointF> points, bool closed) {
    if (closed) {
        painter.drawPolygon(points.data(), int(points.size()));
        return;
    }
    // With round caps and joins the seams between runs look like joins, as long as the colour
    // is opaque: a translucent line would show its seams darker, so it is drawn whole.
    if (painter.pen().color().alpha() < 255) {
        painter.drawPolyline(points.data(), int(points.size()));
        return;
    }
    // Each run starts at the point where the one before ended.
    for (std::size_t start = 0; start + 1 < points.size(); start += kPointsPerRun - 1) {
        const std::size_t count = std::min(kPointsPerRun, points.size() - start);
        painter.drawPolyline(points.data() + start, int(count));
    }
}

}  // namespace

void StrokePainter::paint(QPainter& painter, std::span<const QPointF> points, bool closed,
                          const StrokeStyle& style) {
    if (points.size() < 2 || style.fullWidth() <= 0.0) {
        return;
    }
    if (style.pattern == StrokePattern::Dotted) {
        paintDotted(painter, points, closed, style);
    } else {
        paintSolid(painter, points, closed, style);
    }
}

void StrokePainter::paintSolid(QPainter& painter, std::span<const QPointF> points, bool closed,
                               const StrokeStyle& style) {
    painter.setBrush(Qt::NoBrush);
    if (style.borderOnEachSide() > 0.0) {
        painter.setPen(roundPen(style.borderColor, style.fullWidth()));
        drawLine(painter, points, closed);
    }
    if (style.strokeWidth() > 0.0) {
        painter.setPen(roundPen(style.color, style.strokeWidth()));
        drawLine(painter, points, closed);
    }
}

void StrokePainter::paintDotted(QPainter& painter, std::span<const QPointF> points, bool closed,
                                const StrokeStyle& style) {
    // The spacing goes by the full drawn width, so a bordered dot keeps its gap.
    placeDots(points, closed, kDotSpacingFactor * style.fullWidth(), dots_);
    // A point drawn with a wide round-capped pen is a round dot of the pen's width.
    if (style.borderOnEachSide() > 0.0) {
        painter.setPen(roundPen(style.borderColor, style.fullWidth()));
        painter.drawPoints(dots_.data(), int(dots_.size()));
    }
    if (style.strokeWidth() > 0.0) {
        painter.setPen(roundPen(style.color, style.strokeWidth()));
        painter.drawPoints(dots_.data(), int(dots_.size()));
    }
}

void StrokePainter::placeDots(std::span<const QPointF> points, bool closed, double spacing,
                              std::vector<QPointF>& dots) {
    dots.clear();
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    double length = 0.0;
    for (std::size_t i = 0; i < segments; ++i) {
        length += QLineF(points[i], points[(i + 1) % points.size()]).length();
    }
    if (length <= 0.0 || spacing <= 0.0) {
        dots.push_back(points.front());
        return;
    }
    const int steps = std::max(1, int(std::floor(length / spacing)));
    const double step = length / steps;
    // A ring's last dot would fall on its first.
    const int count = closed ? steps : steps + 1;
    dots.push_back(points.front());
    double reached = 0.0;  // length of the segments before segment `i`
    std::size_t i = 0;
    for (int k = 1; k < count; ++k) {
        const double at = k * step;
        while (i < segments) {
            const QLineF segment(points[i], points[(i + 1) % points.size()]);
            if (reached + segment.length() >= at) {
                const double t = segment.length() > 0.0 ? (at - reached) / segment.length() : 0.0;
                dots.push_back(segment.pointAt(t));
                break;
            }
            reached += segment.length();
            ++i;
        }
    }
    if (!closed) {
        // The last dot sits exactly on the end, not where rounding put it.
        if (dots.size() < std::size_t(count)) {
            dots.push_back(points.back());
        } else {
            dots.back() = points.back();
        }
    }
}

}  // namespace tarnwell::mapview
