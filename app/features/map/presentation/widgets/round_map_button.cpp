/*
 * Paints a disc in the theme's primary colour with a soft shadow below it and, in its middle,
 * either an icon or the subclass's drawing. showIcon settles which by storing a filled or a null
 * icon, and paintEvent reads that choice.
 */
#include "round_map_button.h"

#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QPainter>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/app_theme.h"

namespace tarnwell {

RoundMapButton::RoundMapButton(QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    // Raised: the theme's elevation as a soft shadow below the disc.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 0x52));
    setGraphicsEffect(shadow);
}

void RoundMapButton::showIcon(const QString& assetKey) {
    const QString file = AppAssets::path(assetKey);
    icon_ = QFile::exists(file) ? QIcon(file) : QIcon();
    update();
}

void RoundMapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(getAppTheme(this).primaryColor);
    painter.drawEllipse(QRectF(rect()));
    // Centred: with a side of 56 and an icon side of 24 the box starts (56 - 24) / 2 = 16 in from
    // the left and the top.
    const QRectF box((width() - kIconSide) / 2.0, (height() - kIconSide) / 2.0, kIconSide,
                     kIconSide);
    if (!icon_.isNull()) {
        icon_.paint(&painter, box.toRect());
        return;
    }
    paintStandIn(painter, box);
}

}  // namespace tarnwell
