/*
 * Draws the bar at exactly its size hint, which the fixed size policy makes the layout keep. The
 * corner radius is half the height, 2 for a bar 4 high and 2.5 for one 5 high, so the ends are
 * round at both sizes.
 */
#include "drawer_handle.h"

#include <QPainter>

#include "core/presentation/device/device_manager.h"

namespace tarnwell {

DrawerHandle::DrawerHandle(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("drawerHandle"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DrawerHandle::sizeHint() const {
    return DeviceManager::isTabletPortrait(this) ? kTabletPortraitSize : kSize;
}

void DrawerHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFFC4C4C4));
    const qreal radius = height() / 2.0;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

}  // namespace tarnwell
