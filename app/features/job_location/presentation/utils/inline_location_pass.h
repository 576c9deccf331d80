#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/domain/models/job_locations_model.h"
#include "features/job_location/presentation/utils/tappable_location.h"
#include "mapview/lat_lng_bounds.h"
#include "mapview/marker.h"
#include "mapview/polygon.h"
#include "mapview/polyline.h"

namespace tarnwell {

class FontAwesomeIcon;
struct CurrentLocationProperties;
struct LocationExternalRendererModel;
struct LocationTypeModel;

// What one drawing of a job's inline locations gives: per location that has shapes of a kind,
// one list of them, in location order, and the box over all of them.
struct InlineLocationDrawing {
    std::vector<std::vector<mapview::Marker>> markerLayers;
    std::vector<std::vector<mapview::Polyline>> lineLayers;
    std::vector<std::vector<mapview::Polygon>> polygonLayers;
    // None when nothing was drawn.
    std::optional<mapview::LatLngBounds> bounds;
    // Features whose geometry could not be read: left out, the others drawn.
    int unreadableGeometries = 0;
};

// The drawing of a job's current locations that no loaded location stands for, straight from
// the job's feature data, in the symbology of their location type and its renderer. Each drawn
// feature becomes an inline location record, appended to the tappable records unless one with
// its id is there already.
class InlineLocationPass {
public:
    static constexpr double kDefaultSide = 42;
    static constexpr double kSelectedScale = 1.5;
    static inline const QString kNoTypeName = QStringLiteral("Location Data");

    struct Inputs {
        const JobLocationsModel* jobLocations = nullptr;
        // The active location types.
        const std::vector<std::shared_ptr<const LocationTypeModel>>* locationTypes = nullptr;
        // The ids of the locations the location table holds: the stored layers draw those.
        const std::vector<std::int64_t>* loadedIds = nullptr;
        const std::vector<std::shared_ptr<const LocationExternalRendererModel>>* renderers =
            nullptr;
        // The inline location selected; none without one.
        std::optional<std::int64_t> selectedId;
        double devicePixelRatio = 1;
    };

    // How one inline location looks, set up afresh for each feature.
    struct Look {
        std::shared_ptr<const LocationTypeModel> type;
        std::optional<QString> iconName;
        // The catalogue entry titled as the icon name in any case, else the location dot.
        const FontAwesomeIcon* pinIcon = nullptr;
        std::shared_ptr<const LocationExternalRendererModel> renderer;
        double width = kDefaultSide;
        double height = kDefaultSide;
        // Clockwise, in radians.
        double rotation = 0;
        bool selected = false;
    };

    // The look of a feature's properties (none: a feature without them).
    static Look lookOf(
        const CurrentLocationProperties* properties,
        const std::vector<std::shared_ptr<const LocationTypeModel>>& types,
        const std::vector<std::shared_ptr<const LocationExternalRendererModel>>& renderers);

    // One id per current feature, in order: its locationID, else 0.
    static std::vector<std::int64_t> featureIds(const JobLocationsModel& jobLocations);

    static InlineLocationDrawing draw(const Inputs& inputs, TappableLocations& tappable);
};

}  // namespace tarnwell
