#pragma once

#include <QColor>

namespace tarnwell::mapview {

enum class StrokePattern { Solid, Dotted };

// How a line or a ring is stroked, in logical pixels. The border lies under the stroke as a line
// of width `width` + 2 × `borderWidth`, so that it shows as an edge on either side. Negative
// widths count as 0; a stroke of width 0 with a border draws the border alone.
struct StrokeStyle {
    double width = 1.0;
    QColor color = QColor(0x21, 0x96, 0xF3);
    double borderWidth = 0.0;
    QColor borderColor = Qt::black;
    StrokePattern pattern = StrokePattern::Solid;

    double strokeWidth() const { return width > 0.0 ? width : 0.0; }
    double borderOnEachSide() const { return borderWidth > 0.0 ? borderWidth : 0.0; }
    // The whole width a line covers: the stroke with its border on both sides.
    double fullWidth() const { return strokeWidth() + 2.0 * borderOnEachSide(); }
};

}  // namespace tarnwell::mapview
