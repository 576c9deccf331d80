#pragma once

#include <vector>

#include "features/erp_instance/domain/entities/erp_instance.h"
#include "features/erp_instance/presentation/erp_instance_picker_sources.h"

class QWidget;

namespace tarnwell {

class ErpInstancesUiUtils {
public:
    // The choice of an instance with a menu of the given width (TenantOptionList).
    static QWidget* getTenantOptionList(QWidget* context, std::vector<ErpInstance> list, int width,
                                        ErpInstancePickerSources sources);
    // The title, the subtitle and the choice, left-aligned, as every variant shows them.
    static QWidget* getContent(QWidget* context, std::vector<ErpInstance> list, int width,
                               ErpInstancePickerSources sources);
};

}  // namespace tarnwell
