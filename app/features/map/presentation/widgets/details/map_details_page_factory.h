#pragma once

#include "i_map_details_page_factory.h"

namespace tarnwell {

// Makes the record pages a tap on the main map opens: the location, register, enterprise-job
// and property panels.
class MapDetailsPageFactory final : public IMapDetailsPageFactory {
public:
    // Ties the page types to the managers the locator holds by then.
    MapDetailsPageFactory();

    // A model that is not of the kind's class opens as a plain location.
    std::shared_ptr<RootContainer> makeLocationPage(std::shared_ptr<LocationModel> location,
                                                    MapDetailsKind kind) const override;
    std::shared_ptr<RootContainer> makePropertyPage(const PropertyModel& property,
                                                    bool canCreateAdhocJob) const override;
    RootContainerType pageType(MapDetailsKind kind) const override;

    // Ties each page type to its kind's state manager, where the locator has it; for callers
    // that make these pages without the factory.
    static void registerStateManagers();
};

}  // namespace tarnwell
