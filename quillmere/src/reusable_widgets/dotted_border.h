#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace quillmere {

// A rounded border of dashes (3 long with gaps of 1 unless told), drawn inside the rectangle it
// is given.
struct DottedBorder {
    QColor color;
    double width = 1;
    double radius = 8;
    double dash = 3;
    double gap = 1;

    void paint(QPainter& painter, const QRectF& rect) const;
};

}  // namespace quillmere
