/*
 * Makes the looks for the vertices and midpoints of a shape being edited, as paint functions that
 * run later with the marker's box. Vertices share one bordered square and differ in colour, side
 * and border width; midpoints get a plain translucent circle. Each shape is centred in the box it
 * is given, so a box larger than the shape only adds room around it.
 */
#include "quillmere/src/custom_widgets/map/capture_map_markers.h"

#include <QPainter>
#include <QPainterPath>

#include "quillmere/src/element_widgets/map_question/map_question_colors.h"

namespace quillmere {

namespace mv = tarnwell::mapview;

namespace {

constexpr int kCapturePointAlpha = 127;
constexpr double kCaptureMarkerRadius = 2.0;

// A square of the side centred in the box: the fill inside a white border of the width.
std::shared_ptr<const mv::MarkerLook> borderedSquare(QColor fill, double side, double border) {
    // Captured by value, since the painter function runs after this call has returned.
    return mv::MarkerLook::painted([fill, side, border](QPainter& painter, QSizeF box) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF outer((box.width() - side) / 2.0, (box.height() - side) / 2.0, side, side);
        QPainterPath whole;
        whole.addRoundedRect(outer, kCaptureMarkerRadius, kCaptureMarkerRadius);
        // The full square is painted white first and the fill goes over its middle: side 24 with
        // border 4 leaves 16 of fill. A translucent fill therefore blends with white, not with the
        // map.
        painter.fillPath(whole, Qt::white);
        QPainterPath inner;
        inner.addRoundedRect(outer.adjusted(border, border, -border, -border), 0, 0);
        painter.fillPath(inner, fill);
    });
}

}  // namespace

std::shared_ptr<const mv::MarkerLook> CaptureMapMarkers::pointMarker() {
    QColor fill = MapQuestionColors::pointColor();
    fill.setAlpha(kCapturePointAlpha);
    return borderedSquare(fill, kPointSide, 4.0);
}

std::shared_ptr<const mv::MarkerLook> CaptureMapMarkers::firstPointMarker() {
    return borderedSquare(MapQuestionColors::firstPointColor(), kFirstPointSide, 5.0);
}

std::shared_ptr<const mv::MarkerLook> CaptureMapMarkers::midpointMarker(bool pointMode) {
    if (pointMode) {
        return nullptr;
    }
    return mv::MarkerLook::painted([](QPainter& painter, QSizeF box) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor white(Qt::white);
        white.setAlphaF(0.7);
        painter.setBrush(white);
        painter.drawEllipse(QRectF((box.width() - kMidpointSide) / 2.0,
                                   (box.height() - kMidpointSide) / 2.0, kMidpointSide,
                                   kMidpointSide));
    });
}

}  // namespace quillmere
