#pragma once

#include <QPainter>
#include <span>
#include <vector>

#include "mapview/stroke_style.h"

namespace tarnwell::mapview {

// Strokes lines of view points in a StrokeStyle, round caps and joins. Dotted: round dots of the
// full width, their centres 1.5 × that width apart along the line, the spacing stretched so that
// the line's length holds a whole number of steps and a dot sits on both ends. Its buffers are
// reused from line to line.
class StrokePainter {
public:
    static constexpr double kDotSpacingFactor = 1.5;

    // `closed`: the line runs back from its last point to its first (a ring).
    void paint(QPainter& painter, std::span<const QPointF> points, bool closed,
               const StrokeStyle& style);

    // The dot centres along a line with dots `spacing` apart at least, both ends included.
    static void placeDots(std::span<const QPointF> points, bool closed, double spacing,
                          std::vector<QPointF>& dots);

private:
    void paintSolid(QPainter& painter, std::span<const QPointF> points, bool closed,
                    const StrokeStyle& style);
    void paintDotted(QPainter& painter, std::span<const QPointF> points, bool closed,
                     const StrokeStyle& style);

    std::vector<QPointF> dots_;
};

}  // namespace tarnwell::mapview
