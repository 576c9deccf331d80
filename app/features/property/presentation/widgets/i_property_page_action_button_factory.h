#pragma once

#include <memory>

#include "core/domain/models/map_geometry/map_polygon.h"
#include "features/adhoc_job/domain/models/adhoc_job_params.h"

namespace tarnwell {

class IActionButton;

// Makes the property page's "Create Job", which belongs to the map feature, so the page does not
// depend on it. The button is new and unparented; the page that asks takes it.
class IPropertyPageActionButtonFactory {
public:
    virtual ~IPropertyPageActionButtonFactory() = default;

    virtual IActionButton* makeCreateJobButton(
        std::shared_ptr<AdhocJobParams> adhocJobParams,
        std::shared_ptr<const MapPolygon> propertyGeometry) const = 0;
};

}  // namespace tarnwell
