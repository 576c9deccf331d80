#pragma once

#include <memory>

#include "core/presentation/widgets/figma/i_close_button.h"

class QWidget;

namespace tarnwell {

class IDetailsWidget;
class RootContainer;

// Opens a page that a tap on the main map chose, in the map screen's details host.
class MapDetailsPageOpener {
public:
    // Prepares the page with a close button that runs onClose and shows it in the host with the
    // host's defaults; nothing once the context is gone.
    static void open(const std::shared_ptr<IDetailsWidget>& host,
                     std::shared_ptr<RootContainer> page, ICloseButton::OnPressed onClose,
                     QWidget* context);
};

}  // namespace tarnwell
