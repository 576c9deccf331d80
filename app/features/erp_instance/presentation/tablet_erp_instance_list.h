#pragma once

#include <vector>

#include "core/presentation/device/tablet_orientation_view.h"
#include "erp_instance_picker_sources.h"
#include "features/erp_instance/domain/entities/erp_instance.h"

namespace tarnwell {

// The picker's tablet level: the landscape or the portrait variant by shape.
class TabletErpInstanceList : public TabletOrientationView {
    Q_OBJECT
public:
    TabletErpInstanceList(std::vector<ErpInstance> list, ErpInstancePickerSources sources,
                          QWidget* parent);
};

}  // namespace tarnwell
