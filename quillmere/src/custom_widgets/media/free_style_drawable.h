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

    // Round caps and joins; a path of one point is a dot of the pen's width.
    void paint(QPainter& painter) const;

    bool operator==(const FreeStyleDrawable&) const = default;
};

}  // namespace quillmere
