/*
 * Gives the orientation view one factory for each shape and leaves the choice between them to it.
 */
#include "tablet_erp_instance_list.h"

#include "tablet_landscape_erp_tenant_list_screen.h"
#include "tablet_portrait_erp_instance_list_screen.h"

namespace tarnwell {

// The factories capture by value, so they do not depend on these arguments; the copied sources
// still point to the same choice.
TabletErpInstanceList::TabletErpInstanceList(std::vector<ErpInstance> list,
                                             ErpInstancePickerSources sources, QWidget* parent)
    : TabletOrientationView(
        [list, sources](QWidget* at) {
            return new TabletLandscapeErpTenantListScreen(list, sources, at);
        },
        [list, sources](QWidget* at) {
            return new TabletPortraitErpInstanceListScreen(list, sources, at);
        },
        parent) {
    setObjectName(QStringLiteral("TabletErpInstanceList"));
}

}  // namespace tarnwell
