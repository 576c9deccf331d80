/*
 * Puts the warning icon in front of the name that the base class builds, and supplies the name's
 * style. Icon size and gap are picked for the context at build time, so they are fixed in the
 * built row.
 */
#include "health_and_safety_name_widget.h"

#include <QHBoxLayout>
#include <QWidget>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "figma_colors.h"
#include "info_icons.h"

namespace tarnwell {

TextStyle HealthAndSafetyNameWidget::getStyle(const QWidget* context) const {
    return DeviceManager::getFontByOrientationAndDeviceType(
               FigmaTextTheme::BodySemiBoldL().copyWith(14, 1.4286),
               FigmaTextTheme::BodySemiBoldL(), context)
        .withColor(FigmaColors::kValueText);
}

QWidget* HealthAndSafetyNameWidget::build(const QWidget* context) const {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("healthAndSafetyNameWidget"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const int size = int(DeviceManager::getSizeByOrientationAndDeviceType(context, 16, 20));
    QWidget* icon = InfoIcons::picture(InfoIcons::kHealthAndSafety, size);
    icon->setObjectName(QStringLiteral("healthAndSafetyIcon"));
    // Top alignment keeps the icon at the top of the row when the name grows taller than it.
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addSpacing(int(DeviceManager::getSizeByOrientationAndDeviceType(context, 6, 8)));
    // The call is qualified to reach the base version; a plain build call would come back to this
    // override and recurse without end.
    layout->addWidget(INameWidget::build(context), 1);
    return row;
}

}  // namespace tarnwell
