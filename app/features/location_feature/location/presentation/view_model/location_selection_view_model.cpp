#include "location_selection_view_model.h"

namespace tarnwell {

namespace {

template <typename T>
LocationSelectionViewModel::SharedList<T> emptyList() {
    return std::make_shared<std::vector<std::shared_ptr<const T>>>();
}

}  // namespace

void LocationSelectionViewModel::reset() {
    locationTypes = emptyList<LocationTypeModel>();
    layerSelections = emptyList<LayerSelectionModel>();
    markerViews = std::make_shared<std::map<QString, std::shared_ptr<QWidget>>>();
    mapLocations = emptyList<MapLocationModel>();
    externalRenderers = emptyList<LocationExternalRendererModel>();
}

}  // namespace tarnwell
