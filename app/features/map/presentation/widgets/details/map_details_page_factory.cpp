/*
 * Builds the page for a tapped record and ties each page type to its state manager. The kind and
 * the model's real class together choose a location page, while pageType() answers from the kind
 * alone. Construction runs the registration, so the managers should be in the locator before the
 * factory is made.
 */
#include "map_details_page_factory.h"

#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/enterprise_job_details_state_manager.h"
#include "core/presentation/widgets/details_widget/location_details_state_manager.h"
#include "core/presentation/widgets/details_widget/property_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/register_details_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/enterprise_job_feature/enterprise_job/presentation/widgets/enterprise_job_details_root_container.h"
#include "features/location_feature/location/presentation/widgets/location_details_root_container.h"
#include "features/property/presentation/widgets/property_details_root_container.h"
#include "features/register_feature/register/presentation/widgets/register_details_root_container.h"

namespace tarnwell {

namespace {

// Ties one page type to one manager. A manager that reaches the locator later stays untied until
// registerStateManagers() runs again.
template <typename Page, typename Manager>
void registerRecordPageManagerIfLocated() {
    // A manager the locator lacks would break every later page load that walks the registry.
    if (sl().isRegistered<Manager>()) {
        DetailsWidgetStateManagerRegistry::registerLocatedStateManager<Page, Manager>();
    }
}

}  // namespace

MapDetailsPageFactory::MapDetailsPageFactory() {
    registerStateManagers();
}

void MapDetailsPageFactory::registerStateManagers() {
    registerRecordPageManagerIfLocated<LocationDetailsRootContainer, LocationDetailsStateManager>();
    registerRecordPageManagerIfLocated<RegisterDetailsRootContainer, RegisterDetailsStateManager>();
    registerRecordPageManagerIfLocated<EnterpriseJobDetailsRootContainer,
                                       EnterpriseJobDetailsStateManager>();
    registerRecordPageManagerIfLocated<PropertyDetailsRootContainer,
                                       PropertyDetailsWidgetStateManager>();
}

// Tries the special page of the kind first and falls through to the plain one. For example,
// registerRecord with a model that is no RegisterMapLocationModel fails its cast, skips the
// enterprise-job branch and ends as a LocationDetailsRootContainer.
std::shared_ptr<RootContainer> MapDetailsPageFactory::makeLocationPage(
    std::shared_ptr<LocationModel> location, MapDetailsKind kind) const {
    if (kind == MapDetailsKind::registerRecord) {
        // The cast makes a second owner and leaves location as it was, so the final return can
        // still move it when the cast fails.
        if (auto record = std::dynamic_pointer_cast<RegisterMapLocationModel>(location)) {
            return std::make_shared<RegisterDetailsRootContainer>(std::move(record));
        }
    }
    if (kind == MapDetailsKind::enterpriseJob) {
        if (auto record = std::dynamic_pointer_cast<EnterpriseJobMapLocationModel>(location)) {
            return std::make_shared<EnterpriseJobDetailsRootContainer>(std::move(record));
        }
    }
    return std::make_shared<LocationDetailsRootContainer>(std::move(location));
}

std::shared_ptr<RootContainer> MapDetailsPageFactory::makePropertyPage(
    const PropertyModel& property, bool canCreateAdhocJob) const {
    // The page gets a clone, as the property is only borrowed for this call.
    return std::make_shared<PropertyDetailsRootContainer>(property.clone(), canCreateAdhocJob);
}

RootContainerType MapDetailsPageFactory::pageType(MapDetailsKind kind) const {
    switch (kind) {
        case MapDetailsKind::registerRecord:
            return RootContainerType::of<RegisterDetailsRootContainer>();
        case MapDetailsKind::enterpriseJob:
            return RootContainerType::of<EnterpriseJobDetailsRootContainer>();
        case MapDetailsKind::property:
            return RootContainerType::of<PropertyDetailsRootContainer>();
        // Location leaves the switch for the shared return below. With no default label, a
        // compiler that checks switches can point out a kind added later without a case.
        case MapDetailsKind::location:
            break;
    }
    return RootContainerType::of<LocationDetailsRootContainer>();
}

}  // namespace tarnwell
