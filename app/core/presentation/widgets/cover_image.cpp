/*
 * Loads the asset once, at construction, and scales it anew on each paint, so a resize needs no
 * other handling.
 */
#include "cover_image.h"

#include <QPainter>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/app_theme.h"

namespace tarnwell {

CoverImage::CoverImage(const QString& assetKey, QWidget* parent)
    : QWidget(parent),
      assetKey_(assetKey),
      image_(AppAssets::imagePath(assetKey, devicePixelRatioF())) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CoverImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (image_.isNull()) {
        painter.fillRect(rect(), color().shade(100));
        return;
    }
    // A 100 by 50 image in a 200 by 200 view grows to 400 by 200 and starts at x = -100, losing
    // 100 pixels on each side.
    const QSize covering = image_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRect target(QPoint((width() - covering.width()) / 2, (height() - covering.height()) / 2),
                       covering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, image_);
}

}  // namespace tarnwell
