#pragma once

#include <optional>

namespace tarnwell {

// The main map as the layer list sees it: its last zoom, the process-wide flags of whether the
// job and property layers are switched on, and the reload of its data. The map feature, which
// builds on this one, implements it and registers it in the service locator.
class IMainMapLayerState {
public:
    virtual ~IMainMapLayerState() = default;

    // None before the main map's first camera change.
    virtual std::optional<double> lastCameraZoom() const = 0;
    virtual bool isJobLayerActive() const = 0;
    virtual void setJobLayerActive(bool active) = 0;
    virtual bool isPropertyLayerActive() const = 0;
    virtual void setPropertyLayerActive(bool active) = 0;
    // The main map reloads its data for the current view; nothing while no map is shown.
    virtual void reloadMapData() = 0;
};

}  // namespace tarnwell
