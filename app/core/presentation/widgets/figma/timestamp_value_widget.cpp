/*
 * Styles the footer's time in a semi-bold font chosen by device and orientation, in the name's
 * grey so that both match; size 12 gets a line of about 16.
 */
#include "timestamp_value_widget.h"

#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "timestamp_name_widget.h"

namespace tarnwell {

TextStyle TimestampValueWidget::getStyle(const QWidget* context) const {
    return DeviceManager::getFontByOrientationAndDeviceType(
               FigmaTextTheme::BodySemiBoldL().copyWith(12, 1.3333),
               FigmaTextTheme::BodySemiBoldL(), context)
        .withColor(TimestampNameWidget::kColor);
}

}  // namespace tarnwell
