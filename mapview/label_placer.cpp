/*
 * Lays out, places and draws map labels in one greedy pass. Labels are sorted by priority; each is
 * measured around its anchor, turned and given a screen box, and is drawn only if that box lies
 * inside the view and clear of the boxes kept so far. A label once drawn is never moved for a
 * later one.
 */
#include "mapview/label_placer.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "mapview/screen_projection.h"

namespace tarnwell::mapview {
namespace {

constexpr double kPadding = 2.0;
constexpr double kIconGap = 2.0;

// The angle turned so that text never reads upside down.
double upright(double degrees) {
    // The first step brings the angle into (-180, 180], the second into [-90, 90]: 270 becomes
    // -90, and 135 becomes -45.
    double angle = std::fmod(degrees, 360.0);
    if (angle > 180.0) {
        angle -= 360.0;
    } else if (angle <= -180.0) {
        angle += 360.0;
    }
    if (angle > 90.0) {
        angle -= 180.0;
    } else if (angle < -90.0) {
        angle += 180.0;
    }
    return angle;
}

struct Layout {
    QRectF text;  // around the anchor, before turning
    QRectF icon;
    QRectF whole;
};

// The icon is centred on the anchor with the text below it; text alone is centred itself. A
// missing part stays a null rectangle, which united() ignores.
Layout layoutOf(const VectorLabel& label) {
    Layout layout;
    if (!label.icon.isNull()) {
        // Device pixels to logical ones: 64 pixels at ratio 2 and iconSize 1 give 32.
        const QSizeF size =
            QSizeF(label.icon.size()) / label.icon.devicePixelRatio() * label.iconSize;
        layout.icon = QRectF(QPointF(-size.width() / 2, -size.height() / 2), size);
    }
    if (!label.text.isEmpty()) {
        const QFontMetricsF metrics(label.font);
        const QSizeF size(metrics.horizontalAdvance(label.text), metrics.height());
        const double top =
            layout.icon.isNull() ? -size.height() / 2 : layout.icon.bottom() + kIconGap;
        layout.text = QRectF(QPointF(-size.width() / 2, top), size);
    }
    layout.whole = layout.icon.united(layout.text);
    return layout;
}

// Points are turned first and moved to the anchor second. The result is the upright rectangle
// around the turned label, so it is larger than a slanted text.
QRectF screenBox(const Layout& layout, const QPointF& at, double angle) {
    const QTransform turn = QTransform().translate(at.x(), at.y()).rotate(angle);
    return turn.mapRect(layout.whole.adjusted(-kPadding, -kPadding, kPadding, kPadding));
}

void drawLabel(QPainter& painter, const VectorLabel& label, const Layout& layout, const QPointF& at,
               double angle) {
    painter.save();
    painter.translate(at);
    painter.rotate(angle);
    if (!layout.icon.isNull()) {
        painter.drawImage(layout.icon, label.icon);
    }
    if (!label.text.isEmpty()) {
        const QFontMetricsF metrics(label.font);
        QPainterPath path;
        // addText() expects the baseline, hence the ascent added to the top.
        path.addText(QPointF(layout.text.left(), layout.text.top() + metrics.ascent()), label.font,
                     label.text);
        if (label.haloWidth > 0.0 && label.haloColor.alpha() > 0) {
            // A stroke straddles the outline, so the width is doubled to leave haloWidth outside;
            // the fill that follows covers the inner half.
            QPen halo(label.haloColor, label.haloWidth * 2.0);
            halo.setJoinStyle(Qt::RoundJoin);
            painter.strokePath(path, halo);
        }
        painter.fillPath(path, label.color);
    }
    painter.restore();
}

}  // namespace

std::vector<QRectF> LabelPlacer::place(QPainter& painter, const MapCamera& camera,
                                       std::vector<const VectorLabel*> labels) {
    // The stable sort keeps labels of equal priority in the order given, so the same input yields
    // the same picture.
    std::stable_sort(labels.begin(), labels.end(), [](const VectorLabel* a, const VectorLabel* b) {
        return a->priority > b->priority;
    });
    const ScreenProjection projection(camera);
    const QRectF view(QPointF(0, 0), camera.size());
    std::vector<QRectF> placed;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const VectorLabel* label : labels) {
        const QPointF at = projection.toScreen(label->anchor);
        const double angle = label->alongLine ? upright(label->angle + camera.rotation()) : 0.0;
        const Layout layout = layoutOf(*label);
        const QRectF box = screenBox(layout, at, angle);
        if (!view.contains(box)) {
            continue;
        }
        // Touching edges do not count as overlap. The padding of 2 on each box keeps unturned
        // labels at least 4 pixels apart.
        const bool overlaps =
            std::any_of(placed.begin(), placed.end(),
                        [&box](const QRectF& other) { return other.intersects(box); });
        if (overlaps) {
            continue;
        }
        placed.push_back(box);
        drawLabel(painter, *label, layout, at, angle);
    }
    painter.restore();
    return placed;
}

}  // namespace tarnwell::mapview
