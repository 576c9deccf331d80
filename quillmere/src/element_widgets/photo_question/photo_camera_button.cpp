/*
 * Draws a rounded button with a camera or video icon in its centre. configure works out the size,
 * background and icon from the device and the question's state, and paintEvent only draws what was
 * stored. The icon is chosen from glyph_ inside configure, so a changed glyph shows only after
 * another configure.
 */
#include "quillmere/src/element_widgets/photo_question/photo_camera_button.h"

#include <QPainter>
#include <cmath>

#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

PhotoCameraButton::PhotoCameraButton(QWidget* parent) : TappableWidget(parent) {
    setObjectName(QStringLiteral("photoCameraButton"));
}

double PhotoCameraButton::widthFor(const ViewContext& context) {
    if (DisplayDeviceManager::isMobile(context)) {
        return 80;
    }
    return DisplayDeviceManager::isTabletPortrait(context) ? 160 : 100;
}

double PhotoCameraButton::heightFor(double boxHeight) {
    // NaN needs its own test because it compares unequal to everything, zero included.
    return std::isnan(boxHeight) || boxHeight == 0 ? kFallbackHeight : boxHeight;
}

void PhotoCameraButton::configure(const ViewContext& context, const EngineTheme& theme,
                                  double boxHeight, bool readOnly, bool showsError) {
    setFixedSize(qRound(widthFor(context)), qRound(heightFor(boxHeight)));
    // Read-only wins over an error: with both set, the button takes the disabled colour.
    if (readOnly) {
        background_ = theme.colorScheme.disabled;
    } else if (showsError) {
        background_ = theme.colorScheme.onError;
    } else {
        background_ = theme.colorScheme.primary;
    }
    const double side = DisplayDeviceManager::isTabletPortrait(context) ? 28 : 20;
    icon_ = glyph_ == Glyph::videoCapture ? IconManager::getVideoCapture(side)
                                          : IconManager::getCamera(side);
    // A new colour or icon at an unchanged size would not cause a repaint by itself.
    update();
}

void PhotoCameraButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background_);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    const QSizeF side(icon_.width(), icon_.height());
    // Half of the leftover space goes on each side: an icon 28 wide in a button 160 wide starts at
    // 66.
    const QRectF target(QPointF((width() - side.width()) / 2, (height() - side.height()) / 2),
                        side);
    icon_.paint(painter, target);
}

}  // namespace quillmere
