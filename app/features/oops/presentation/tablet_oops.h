#pragma once

#include "core/presentation/device/tablet_orientation_view.h"

namespace tarnwell {

// The no-access screen's tablet level: the landscape or the portrait variant by shape.
class TabletOops : public TabletOrientationView {
    Q_OBJECT
public:
    explicit TabletOops(QWidget* parent = nullptr);
};

}  // namespace tarnwell
