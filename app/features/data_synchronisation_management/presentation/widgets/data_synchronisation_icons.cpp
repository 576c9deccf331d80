/*
 * Renders SVG assets to pixmaps, rotates them and wraps them as icons. A picture that could not be
 * loaded stays null through turned and icon, so a button ends up without an icon.
 */
#include "data_synchronisation_icons.h"

#include <QPainter>
#include <QSvgRenderer>

#include "core/presentation/assets/app_assets.h"

namespace tarnwell {

QPixmap DataSynchronisationIcons::pixmap(const QString& key, qreal devicePixelRatio) {
    QSvgRenderer renderer(AppAssets::path(key));
    if (!renderer.isValid()) {
        return {};
    }
    // The side is in device pixels: 24 at ratio 1.5 gives 36.
    const int side = qRound(kSize * devicePixelRatio);
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    // Set only after painting; set earlier, it would scale the painter's coordinates and the
    // drawing would overrun the picture.
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

QPixmap DataSynchronisationIcons::turned(const QPixmap& picture, double angle) {
    if (picture.isNull()) {
        return picture;
    }
    QPixmap result(picture.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(picture.width() / 2.0, picture.height() / 2.0);
    // Moves the origin to the centre, turns, and moves it back; rotating alone would swing the
    // picture about its top left corner.
    painter.translate(centre);
    painter.rotate(angle);
    painter.translate(-centre);
    // Drawn in device pixels, whatever the ratio.
    QPixmap plain = picture;
    // Left at ratio 2, a 48 pixel picture would be drawn only 24 wide here.
    plain.setDevicePixelRatio(1);
    painter.drawPixmap(0, 0, plain);
    painter.end();
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}

QIcon DataSynchronisationIcons::icon(const QPixmap& picture) {
    QIcon icon;
    if (picture.isNull()) {
        return icon;
    }
    icon.addPixmap(picture, QIcon::Normal);
    // Without a picture for this mode Qt would derive a greyed one.
    icon.addPixmap(picture, QIcon::Disabled);
    return icon;
}

}  // namespace tarnwell
