/*
 * Picks the semi-bold body style by device and orientation.
 */
#include "default_value_widget.h"

#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/figma_text_theme.h"

namespace tarnwell {

TextStyle DefaultValueWidget::getStyle(const QWidget* context) const {
    const TextStyle style = DeviceManager::getFontByOrientationAndDeviceType(
        FigmaTextTheme::BodySemiBoldM(), FigmaTextTheme::BodySemiBoldL(), context);
    // Without a colour of its own the value keeps the colour the theme style carries.
    return color_ ? style.withColor(*color_) : style;
}

}  // namespace tarnwell
