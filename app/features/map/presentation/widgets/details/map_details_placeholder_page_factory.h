#pragma once

#include "i_map_details_page_factory.h"

namespace tarnwell {

// Makes MapDetailsPlaceholderPage pages: the default until the kinds' own panels register
// their factory.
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
