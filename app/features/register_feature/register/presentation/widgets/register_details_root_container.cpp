/*
 * Presents a register location's details as a title and a list of sections. Both are built from
 * the same LinkedRecordFields, gathered from the record's write-once fields. The two copying
 * methods keep the clock and differ in whether the new container gets its own record.
 */
#include "register_details_root_container.h"

#include "core/presentation/widgets/figma/drawer_title.h"
#include "features/location_feature/location/presentation/widgets/linked_record_fields.h"

namespace tarnwell {

RegisterDetailsRootContainer::RegisterDetailsRootContainer(
    std::shared_ptr<RegisterMapLocationModel> record, Clock clock)
    : LocationBaseRootContainer(std::move(record), std::move(clock)) {
}

const RegisterMapLocationModel& RegisterDetailsRootContainer::record() const {
    // The cast has no runtime check; it holds because the constructor accepts only a
    // RegisterMapLocationModel as the location.
    return static_cast<const RegisterMapLocationModel&>(location());
}

// Gathered anew on each call, so a title or section list built after the load shows the loaded
// values.
LinkedRecordFields RegisterDetailsRootContainer::fields() const {
    const RegisterMapLocationModel& source = record();
    return LinkedRecordFields{
        .group = LinkedRecordFields::loaded(source.registerGroup),
        .type = LinkedRecordFields::loaded(source.registerType),
        .subType = LinkedRecordFields::loaded(source.registerSubType),
        .name = LinkedRecordFields::loaded(source.name),
        .description = LinkedRecordFields::loaded(source.description),
        .expiryDate = LinkedRecordFields::loaded(source.expiryDate),
        .issuedDate = LinkedRecordFields::loaded(source.issuedDate),
        .surrenderedDate = LinkedRecordFields::loaded(source.surrenderedDate),
    };
}

DrawerTitle* RegisterDetailsRootContainer::buildTitle() const {
    return new DrawerTitle(fields().title());
}

LocationBaseRootContainer::SectionList RegisterDetailsRootContainer::buildSectionList() const {
    return buildLinkedRecordSections(fields(), kDataLabel);
}

// Copies the model as well, so fields set later on this container's record do not reach the clone.
std::shared_ptr<RootContainer> RegisterDetailsRootContainer::clone() const {
    return std::make_shared<RegisterDetailsRootContainer>(
        std::make_shared<RegisterMapLocationModel>(record()), clock());
}

// Shares the model instead, so a load that finishes later shows in both containers.
std::shared_ptr<RootContainer> RegisterDetailsRootContainer::copyOnSameRecord() const {
    return std::make_shared<RegisterDetailsRootContainer>(
        std::static_pointer_cast<RegisterMapLocationModel>(sharedLocation()), clock());
}

}  // namespace tarnwell
