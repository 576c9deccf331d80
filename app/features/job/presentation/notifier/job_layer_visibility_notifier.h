#pragma once

#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/layer_visibility_notifier.h"

namespace tarnwell {

// Whether the main map draws the job markers, and the zoom from which they are drawn.
class JobLayerVisibilityNotifier final : public LayerVisibilityNotifier {
public:
    using LayerVisibilityNotifier::LayerVisibilityNotifier;
};

}  // namespace tarnwell
