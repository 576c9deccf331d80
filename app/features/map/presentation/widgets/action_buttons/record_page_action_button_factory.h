#pragma once

#include "features/location_feature/location/presentation/widgets/i_location_page_action_button_factory.h"
#include "features/property/presentation/widgets/i_property_page_action_button_factory.h"

namespace tarnwell {

// The location page's "Request an Update" and the property page's "Create Job".
class RecordPageActionButtonFactory final : public ILocationPageActionButtonFactory,
                                            public IPropertyPageActionButtonFactory {
public:
    IActionButton* makeRequestAnUpdateButton(const LocationUpdateRequest& request) const override;
    IActionButton* makeCreateJobButton(
        std::shared_ptr<AdhocJobParams> adhocJobParams,
        std::shared_ptr<const MapPolygon> propertyGeometry) const override;
};

}  // namespace tarnwell
