#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "mapview/camera_fit.h"
#include "mapview/lat_lng_bounds.h"
#include "mapview/map_camera.h"

class QWidget;

namespace tarnwell {

class LocationCubit;

namespace mapview {
class AnimatedMapController;
}

// The camera move of a feature selected on the main map: the feature's box fitted into the map
// less a bottom band for the drawer, never zooming in.
class SelectionCamera {
public:
    // Part of the screen's height kept free at the bottom on a phone; tablets keep none.
    static constexpr double kMobileBottomBand = 0.4;

    // The fit for a map whose screen is the context's window.
    static mapview::CameraFit fitFor(const mapview::MapCamera& camera,
                                     const mapview::LatLngBounds& bounds, const QWidget* context);

    // Starts the animated fit and, once it has reached its target while the owner lives, asks
    // the follow holder to reload the map's data. False, moving nothing, when the map has no
    // laid-out camera yet (or is gone).
    static bool fitThenReload(QObject* owner, mapview::AnimatedMapController* controller,
                              const mapview::LatLngBounds& bounds,
                              std::shared_ptr<LocationCubit> locationCubit);
};

}  // namespace tarnwell
