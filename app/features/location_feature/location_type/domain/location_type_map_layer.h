#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "features/layer_selection/data/models/layer_selection_model.h"
#include "features/layer_selection/data/models/map_layer_model.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// The map layer that each active location type is offered as, and the current user's first
// choice of it. Layers are matched to their type by id, never by name.
class LocationTypeMapLayer {
public:
    // Added to a type's id, so a type's layer never takes a built-in layer's id (1 to 3).
    static constexpr std::int64_t kLayerIdOffset = 10000;
    static constexpr double kVisibleZoomLevel = 14.5;
    // The name of a type without one.
    static inline const QString kUnnamed = QStringLiteral("unknown");
    // A type of exactly this name gets no layer: the built-in Property layer shows properties.
    static inline const QString kPropertyTypeName = QStringLiteral("Property");

    static std::int64_t layerIdOf(std::int64_t locationTypeId) {
        return locationTypeId + kLayerIdOffset;
    }
    // False only for a type named exactly "Property" (case matters); a type without a name gets
    // a layer.
    static bool isOffered(const DB_LocationType& type);
    // Editable, at the layers' zoom level, named after the type.
    static MapLayerModel mapLayerOf(const DB_LocationType& type);
    // Switched off and without a stored row yet, for the user and ERP instance given.
    static std::shared_ptr<const LayerSelectionModel> firstChoiceOf(const DB_LocationType& type,
                                                                    std::int64_t userId,
                                                                    std::int64_t erpInstanceId);
};

}  // namespace tarnwell
