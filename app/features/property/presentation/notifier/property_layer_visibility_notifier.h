#pragma once

#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/layer_visibility_notifier.h"

namespace tarnwell {

// Whether the Property layer is drawn at the current zoom, and the zoom from which it is.
class PropertyLayerVisibilityNotifier final : public LayerVisibilityNotifier {
public:
    using LayerVisibilityNotifier::LayerVisibilityNotifier;
};

}  // namespace tarnwell
