/*
 * Paints a fixed-size round button with an SVG icon in the centre. The asset is loaded once in the
 * constructor by a renderer that the button owns as its QObject parent, and each paint reuses it.
 */
#include "features/job_location/presentation/widgets/circular_icon_button.h"

#include <QPainter>
#include <QSvgRenderer>

#include "core/presentation/assets/app_assets.h"

namespace tarnwell {

CircularIconButton::CircularIconButton(const QString& iconKey, int side, int iconSide,
                                       QWidget* parent)
    : QAbstractButton(parent),
      iconKey_(iconKey),
      side_(side),
      iconSide_(iconSide),
      renderer_(new QSvgRenderer(AppAssets::path(iconKey), this)) {
    setCursor(Qt::PointingHandCursor);
    setFixedSize(side_, side_);
}

bool CircularIconButton::hasPicture() const {
    return renderer_->isValid();
}

void CircularIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft edge keeps the white circle apart from a light basemap.
    painter.setPen(QPen(QColor(0, 0, 0, isDown() ? 90 : 40), 1));
    painter.setBrush(isDown() ? QColor(0xEE, 0xEE, 0xEE) : QColor(Qt::white));
    // The 1-wide pen straddles the path, so the half-unit inset keeps the whole outline inside: at
    // width 40 the ellipse runs from 0.5 to 39.5 and its stroke from 0 to 40.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (renderer_->isValid()) {
        const QRectF icon((width() - iconSide_) / 2.0, (height() - iconSide_) / 2.0, iconSide_,
                          iconSide_);
        renderer_->render(&painter, icon);
    }
}

}  // namespace tarnwell
