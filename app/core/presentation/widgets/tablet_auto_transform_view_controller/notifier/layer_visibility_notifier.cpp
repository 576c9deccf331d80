/*
 * Stores the layer's values before it signals, so a listener reading them back sees the new ones.
 */
#include "layer_visibility_notifier.h"

namespace tarnwell {

void LayerVisibilityNotifier::setLayerVisibilityZoomLevel(bool visible, double zoomLevel) {
    visible_ = visible;
    zoomLevel_ = zoomLevel;
    emit changed();
}

void LayerVisibilityNotifier::setVisible(bool visible) {
    visible_ = visible;
    emit changed();
}

}  // namespace tarnwell
