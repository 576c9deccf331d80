#pragma once

#include <QWidget>
#include <vector>

#include "erp_instance_picker_sources.h"
#include "features/erp_instance/domain/entities/erp_instance.h"

namespace tarnwell {

// The picker on a phone: the content placed as on the phone's welcome screen, the menu as wide
// as the screen less 60.
class MobileErpInstanceListScreen : public QWidget {
    Q_OBJECT
public:
    MobileErpInstanceListScreen(std::vector<ErpInstance> list, ErpInstancePickerSources sources,
                                QWidget* parent);
};

}  // namespace tarnwell
