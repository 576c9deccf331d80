#pragma once

#include "i_map_details_page_factory.h"

namespace tarnwell {

// Makes MapDetailsPlaceholderPage pages: what the map's layers fall back on when the locator
// holds no page factory (layers built in tests without one).
class MapDetailsPlaceholderPageFactory final : public IMapDetailsPageFactory {
public:
    // Ties the placeholder page types to the managers the locator holds by then.
    MapDetailsPlaceholderPageFactory();

    std::shared_ptr<RootContainer> makeLocationPage(std::shared_ptr<LocationModel> location,
                                                    MapDetailsKind kind) const override;
    std::shared_ptr<RootContainer> makePropertyPage(const PropertyModel& property,
                                                    bool canCreateAdhocJob) const override;
    RootContainerType pageType(MapDetailsKind kind) const override;

    // The registered factory, else a placeholder factory.
    static std::shared_ptr<IMapDetailsPageFactory> registeredOrDefault();
    // Ties each placeholder page type to its kind's state manager, where the locator has it.
    static void registerStateManagers();
};

}  // namespace tarnwell
