#pragma once

#include <QColor>
#include <QPointF>
#include <vector>

class QPainter;

namespace quillmere {

// One free-hand stroke: the pointer's path in canvas coordinates, with the pen it was drawn with.
struct FreeStyleDrawable {
    std::vector<QPointF> path;
    QColor color;
    double strokeWidth = 5;

    // Round caps and joins; a path of one point is a dot of the pen's width. The path is scaled
    // by scaleX and scaleY and the width by their mean before drawing, so that a large render
    // needs no painter transform: a wide stroke filled through one is several times slower.
    void paint(QPainter& painter, double scaleX = 1, double scaleY = 1) const;

    bool operator==(const FreeStyleDrawable&) const = default;
};

}  // namespace quillmere
