#pragma once

#include "core/presentation/device/tablet_orientation_view.h"
#include "external_login_sources.h"

namespace tarnwell {

// The welcome screen's tablet level: the loader for one turn of the event loop, then the
// landscape or the portrait variant by shape.
class TabletExternalLogin : public TabletOrientationView {
    Q_OBJECT
public:
    explicit TabletExternalLogin(ExternalLoginSources sources, QWidget* parent = nullptr);
};

}  // namespace tarnwell
