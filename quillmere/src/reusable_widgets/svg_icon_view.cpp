/*
 * Draws an icon at its own size and reports that size plus the contents margins to the layout. The
 * fixed size policy keeps layouts from stretching it, and mouse events pass through to the widget
 * beneath.
 */
#include "quillmere/src/reusable_widgets/svg_icon_view.h"

#include <QPainter>

namespace quillmere {

SvgIconView::SvgIconView(SvgIcon icon, QWidget* parent) : QWidget(parent), icon_(std::move(icon)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SvgIconView::setIcon(const SvgIcon& icon) {
    if (icon == icon_) {
        return;
    }
    const bool resized = icon.width() != icon_.width();
    icon_ = icon;
    if (resized) {
        updateGeometry();
    }
    update();
}

QSize SvgIconView::sizeHint() const {
    const QMargins room = contentsMargins();
    return {qRound(icon_.width()) + room.left() + room.right(),
            qRound(icon_.height()) + room.top() + room.bottom()};
}

void SvgIconView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect inner = contentsRect();
    // The icon sits at the left edge and is centred vertically: in a 30-pixel-high area, a
    // 24-pixel icon starts 3 pixels down.
    const QRectF target(inner.left(), inner.top() + (inner.height() - icon_.height()) / 2.0,
                        icon_.width(), icon_.height());
    icon_.paint(painter, target);
}

}  // namespace quillmere
