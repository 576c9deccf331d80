/*
 * Styles the footer's name by picking the small or large regular body font for the context's
 * device and orientation, then colouring it grey.
 */
#include "timestamp_name_widget.h"

#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/figma_text_theme.h"

namespace tarnwell {

TextStyle TimestampNameWidget::getStyle(const QWidget* context) const {
    return DeviceManager::getFontByOrientationAndDeviceType(FigmaTextTheme::BodyRegularS(),
                                                            FigmaTextTheme::BodyRegularL(), context)
        .withColor(kColor);
}

}  // namespace tarnwell
