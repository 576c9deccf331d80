/*
 * Works out a camera fit for a feature's box and runs it as an animation, with a reload of the
 * map's data after it. The map is checked first, then the fit is built from its present camera,
 * and the move is started without waiting for its end.
 */
#include "selection_camera.h"

#include "core/presentation/device/device_manager.h"
#include "core/presentation/utils/detached_task.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "mapview/animated_map_controller.h"

namespace tarnwell {

mapview::CameraFit SelectionCamera::fitFor(const mapview::MapCamera& camera,
                                           const mapview::LatLngBounds& bounds,
                                           const QWidget* context) {
    // On a phone 800 logical pixels high the band is 800 * 0.4 = 320.
    const double band = DeviceManager::isMobile(context)
                            ? DeviceManager::logicalSizeOf(context).height() * kMobileBottomBand
                            : 0.0;
    // The present zoom is the upper limit, so at zoom 15 even a tiny box ends at 15 or lower.
    return mapview::CameraFit{.bounds = bounds,
                              .padding = QMarginsF(0, 0, 0, band),
                              .minZoom = 0.0,
                              .maxZoom = camera.zoom()};
}

bool SelectionCamera::fitThenReload(QObject* owner, mapview::AnimatedMapController* controller,
                                    const mapview::LatLngBounds& bounds,
                                    std::shared_ptr<LocationCubit> locationCubit) {
    if (controller == nullptr || controller->view() == nullptr) {
        return false;
    }
    const std::optional<mapview::MapCamera> camera = controller->camera();
    if (!camera || !camera->hasSize()) {
        return false;
    }
    const mapview::CameraFit fit = fitFor(*camera, bounds, controller->view());
    runDetached(owner, controller->fitCamera(fit),
                [locationCubit = std::move(locationCubit)](mapview::MoveOutcome outcome) {
                    // A gesture that stopped the fit reloads at its own end.
                    if (outcome == mapview::MoveOutcome::Finished) {
                        // The callback shares ownership of the cubit, so it is still there when
                        // the animation ends. It is dereferenced unchecked, so callers must not
                        // pass null.
                        locationCubit->loadMapDataAfterAutomaticLocationChanged();
                    }
                });
    return true;
}

}  // namespace tarnwell
