/*
 * Supplies only the note's text style, medium or, on a tablet in portrait, large, in the value
 * colour; building the widget is left to the base class.
 */
#include "health_and_safety_value_widget.h"

#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "figma_colors.h"

namespace tarnwell {

TextStyle HealthAndSafetyValueWidget::getStyle(const QWidget* context) const {
    return DeviceManager::getFontByOrientationAndDeviceType(FigmaTextTheme::BodyRegularM(),
                                                            FigmaTextTheme::BodyRegularL(), context)
        .withColor(FigmaColors::kValueText);
}

}  // namespace tarnwell
