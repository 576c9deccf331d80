#pragma once

#include "core/presentation/device/tablet_orientation_view.h"

namespace tarnwell {

// The local authentication screen's tablet level: the landscape or the portrait variant by
// shape.
class TabletCreateLocalAuthentication : public TabletOrientationView {
    Q_OBJECT
public:
    explicit TabletCreateLocalAuthentication(QWidget* parent = nullptr);
};

}  // namespace tarnwell
