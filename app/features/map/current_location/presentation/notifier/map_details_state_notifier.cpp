/*
 * Stores centre and zoom before signalling, so a listener reading them back gets the new values.
 */
#include "map_details_state_notifier.h"

#include "mapview/map_camera.h"

namespace tarnwell {

void MapDetailsStateNotifier::updateMapState(const mapview::MapCamera& camera) {
    lastCenter_ = camera.center();
    lastZoom_ = camera.zoom();
    emit changed();
}

}  // namespace tarnwell
