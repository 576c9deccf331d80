/*
 * Fills one path made of a rounded rectangle and a plain one.
 */
#include "page_ground.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "section_box_frame.h"

namespace tarnwell {

void paintPageGround(QWidget& body, double radius) {
    QPainter painter(&body);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = body.rect();
    if (radius < 0) {
        radius = SectionBoxFrame::kRadius;
    }
    // Rounded all round, then squared again at the top.
    QPainterPath ground;
    // The two shapes overlap; the default odd-even rule would leave the overlap unpainted.
    ground.setFillRule(Qt::WindingFill);
    ground.addRoundedRect(bounds, radius, radius);
    // At height 100 and radius 8 this covers 0 to 92, leaving only the bottom corners round.
    ground.addRect(bounds.adjusted(0, 0, 0, -radius));
    painter.fillPath(ground, Qt::white);
}

}  // namespace tarnwell
