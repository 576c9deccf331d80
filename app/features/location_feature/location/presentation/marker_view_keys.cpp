#include "features/location_feature/location/presentation/marker_view_keys.h"

#include <QHash>

namespace tarnwell::marker_view_keys {

namespace {

QString argbOf(const QColor& color) {
    return QString::number(color.rgba());
}

}  // namespace

QString iconPin(QStringView iconName, const QColor& color) {
    return QStringLiteral("icon-") + iconName.toString().toLower() + u'-' + argbOf(color);
}

QString locationPin(const QColor& color) {
    return QStringLiteral("icon-location-") + argbOf(color);
}

QString image(QStringView imageName, QStringView imageData) {
    // Seed 0 gives the same hash in every run, which keeps the keys readable in a test.
    const auto hash = static_cast<quint64>(qHash(imageData, 0));
    return QStringLiteral("image-") + imageName.toString().toLower() + u'-'
           + QStringLiteral("%1").arg(hash, 16, 16, QLatin1Char('0'));
}

}  // namespace tarnwell::marker_view_keys
