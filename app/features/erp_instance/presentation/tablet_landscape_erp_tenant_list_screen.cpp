/*
 * Places a cover picture and a content panel side by side, with the shared picker content held in
 * the middle of the panel by two stretches.
 */
#include "tablet_landscape_erp_tenant_list_screen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/widgets/cover_image.h"
#include "features/oops/presentation/tablet_login_background.h"
#include "widgets/erp_instances_ui_utils.h"

namespace tarnwell {

TabletLandscapeErpTenantListScreen::TabletLandscapeErpTenantListScreen(
    std::vector<ErpInstance> list, ErpInstancePickerSources sources, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TabletLandscapeErpTenantListScreen"));
    auto* image = new CoverImage(kTabletLoginBackground, this);
    // Ignored takes the width hints out of the layout, here and on the panel, so that the stretch
    // factors alone divide the width: 1200 becomes 840 and 360.
    image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("TabletLandscapeErpInstanceListScreenContent"));
    side->setAutoFillBackground(true);
    side->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    // An upper limit for the menu: 1200 gives 310, while a panel of 360 leaves 300 inside its
    // margins, and the menu then takes the 300.
    const int width = static_cast<int>(DeviceManager::logicalSizeOf(parent).width() / 3) - 90;
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(30, 0, 30, 0);
    column->addStretch();
    column->addWidget(
        ErpInstancesUiUtils::getContent(side, std::move(list), width, std::move(sources)));
    column->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(image, 7);
    layout->addWidget(side, 3);
}

}  // namespace tarnwell
