/*
 * Draws an SVG asset from the Qt resources at a side length fixed when the button is built, and
 * hands each click on to the given action.
 */
#include "quillmere/src/reusable_widgets/custom_icon_button.h"

#include <QPainter>
#include <QSvgRenderer>

#include "quillmere/src/global/display_device_manager.h"

namespace quillmere {

CustomIconButton::CustomIconButton(QString assetPath, std::function<void()> onTap,
                                   const ViewContext& context, QWidget* parent)
    : QAbstractButton(parent),
      assetPath_(std::move(assetPath)),
      onTap_(std::move(onTap)),
      side_(DisplayDeviceManager::isTablet(context) ? 32 : 24) {
    setFixedSize(side_, side_);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onTap_) {
            onTap_();
        }
    });
}

QSize CustomIconButton::sizeHint() const {
    return {side_, side_};
}

void CustomIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ":/" in front makes Qt look the path up among the compiled-in resources. An asset that
    // can't be loaded leaves the button blank but still clickable.
    QSvgRenderer renderer(QStringLiteral(":/") + assetPath_);
    if (renderer.isValid()) {
        renderer.render(&painter, QRectF(0, 0, side_, side_));
    }
}

}  // namespace quillmere
