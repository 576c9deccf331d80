/*
 * Names the round button for lookup and accessibility, gives it its icon and can draw a plus
 * instead.
 */
#include "add_adhoc_job_button.h"

#include <QPainter>

namespace tarnwell {

AddAdhocJobButton::AddAdhocJobButton(QWidget* parent) : RoundMapButton(parent) {
    setObjectName(QStringLiteral("addAdhocJobButton"));
    setAccessibleName(QStringLiteral("Add job"));
    showIcon(kIcon);
}

// Without the drawing: a plus.
void AddAdhocJobButton::paintStandIn(QPainter& painter, const QRectF& box) const {
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = box.center();
    // Each stroke runs 7 units either way from the centre, so it is 14 long before the round caps.
    painter.drawLine(centre - QPointF(7, 0), centre + QPointF(7, 0));
    painter.drawLine(centre - QPointF(0, 7), centre + QPointF(0, 7));
}

}  // namespace tarnwell
