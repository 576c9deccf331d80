#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

class QWidget;

namespace tarnwell {

struct LocationTypeModel;
struct LocationExternalRendererModel;
class LayerSelectionModel;
class MapLocationModel;

// The caches that the map's location layers share: one instance for the process. A cache is
// replaced, never cleared, so a list taken from it earlier keeps what it held.
class LocationSelectionViewModel {
public:
    template <typename T>
    using SharedList = std::shared_ptr<std::vector<std::shared_ptr<const T>>>;
    using ViewCache = std::shared_ptr<std::map<QString, std::shared_ptr<QWidget>>>;

    LocationSelectionViewModel() { reset(); }

    // Every cache a new empty collection.
    void reset();

    // The active location types.
    SharedList<LocationTypeModel> locationTypes;
    // The current user's layer selections.
    SharedList<LayerSelectionModel> layerSelections;
    // Built marker views by key.
    ViewCache markerViews;
    // The map locations on screen.
    SharedList<MapLocationModel> mapLocations;
    // The external renderer symbols.
    SharedList<LocationExternalRendererModel> externalRenderers;
};

}  // namespace tarnwell
