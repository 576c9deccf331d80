/*
 * Builds the phone's page once, in the constructor, from the content shared with the tablet
 * variants.
 */
#include "mobile_erp_instance_list_screen.h"

#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/device/widget_location_manager.h"
#include "widgets/erp_instances_ui_utils.h"

namespace tarnwell {

MobileErpInstanceListScreen::MobileErpInstanceListScreen(std::vector<ErpInstance> list,
                                                         ErpInstancePickerSources sources,
                                                         QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("MobileErpInstanceListScreen"));
    setAutoFillBackground(true);
    // Measured on the parent, since this widget has no layout yet. The 60 is the sum of the two
    // side margins of 30 set below, so they must change together: a width of 390 gives 330.
    const int width = static_cast<int>(DeviceManager::logicalSizeOf(parent).width()) - 60;
    QWidget* content =
        ErpInstancesUiUtils::getContent(this, std::move(list), width, std::move(sources));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 0, 30, 0);
    layout->addWidget(
        locateWidgetScreenContentBoxy(this, content, QStringLiteral("mobileErpInstances")));
}

}  // namespace tarnwell
