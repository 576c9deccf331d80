#pragma once

#include <QWidget>
#include <vector>

#include "erp_instance_picker_sources.h"
#include "features/erp_instance/domain/entities/erp_instance.h"

namespace tarnwell {

// The picker on a tablet in landscape: the background picture in 7 of 10 parts, the content
// centred vertically in the other 3, the menu a third of the screen less 90 wide.
class TabletLandscapeErpTenantListScreen : public QWidget {
    Q_OBJECT
public:
    TabletLandscapeErpTenantListScreen(std::vector<ErpInstance> list,
                                       ErpInstancePickerSources sources, QWidget* parent);
};

}  // namespace tarnwell
