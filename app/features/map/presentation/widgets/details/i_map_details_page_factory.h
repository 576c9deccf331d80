#pragma once

#include <memory>

#include "core/presentation/widgets/root_container/root_container_type.h"

namespace tarnwell {

class RootContainer;
struct LocationModel;
class PropertyModel;

// The kinds of record a tap on the main map opens a page for.
enum class MapDetailsKind { location, registerRecord, enterpriseJob, property };

// Makes the details pages that the main map's location and property layers open for a tapped
// record, and names each kind's page type, which the layers close by.
class IMapDetailsPageFactory {
public:
    virtual ~IMapDetailsPageFactory() = default;

    // The kind is the model's: a register-record or enterprise-job location model, or any
    // other location record.
    virtual std::shared_ptr<RootContainer> makeLocationPage(std::shared_ptr<LocationModel> location,
                                                            MapDetailsKind kind) const = 0;
    // The property with its contacts; the create-adhoc-job action only when allowed.
    virtual std::shared_ptr<RootContainer> makePropertyPage(const PropertyModel& property,
                                                            bool canCreateAdhocJob) const = 0;
    virtual RootContainerType pageType(MapDetailsKind kind) const = 0;
};

}  // namespace tarnwell
