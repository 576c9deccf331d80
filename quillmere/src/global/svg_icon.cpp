/*
 * Turns an icon name into a resource path and draws that SVG through Qt. Each check or paint loads
 * the asset afresh, as no renderer is kept.
 */
#include "quillmere/src/global/svg_icon.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "quillmere/src/constants/icon_names.h"

namespace quillmere {

QString SvgIcon::assetPath() const {
    return IconNames::assetFolder + name_ + QStringLiteral(".svg");
}

QString SvgIcon::resourcePath() const {
    return QStringLiteral(":/") + assetPath();
}

bool SvgIcon::isValid() const {
    return QSvgRenderer(resourcePath()).isValid();
}

void SvgIcon::paint(QPainter& painter, const QRectF& target) const {
    QSvgRenderer renderer(resourcePath());
    if (renderer.isValid()) {
        renderer.render(&painter, target);
    }
}

QImage SvgIcon::toImage(qreal devicePixelRatio) const {
    // Rounded up to whole pixels and at least 1: size 20 at ratio 1.25 gives 25, size 0 gives 1.
    const int pixels = qMax(1, static_cast<int>(std::ceil(size_ * devicePixelRatio)));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in logical pixels, so the target below is size_ wide,
    // not pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(0, 0, size_, size_));
    return image;
}

}  // namespace quillmere
