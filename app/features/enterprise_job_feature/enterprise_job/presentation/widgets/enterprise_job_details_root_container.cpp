/*
 * Builds the title and the sections of an enterprise job's page. Both start from fields, which
 * gathers the record's values into one LinkedRecordFields, so they draw on the same source. The
 * page can be duplicated in two ways: clone gives the new page a record of its own, and
 * copyOnSameRecord lets both pages share one.
 */
#include "enterprise_job_details_root_container.h"

#include "core/presentation/widgets/figma/drawer_title.h"
#include "features/location_feature/location/presentation/widgets/linked_record_fields.h"

namespace tarnwell {

EnterpriseJobDetailsRootContainer::EnterpriseJobDetailsRootContainer(
    std::shared_ptr<EnterpriseJobMapLocationModel> record, Clock clock)
    : LocationBaseRootContainer(std::move(record), std::move(clock)) {
}

// The cast is not checked at run time. It holds because the constructor accepts nothing but an
// EnterpriseJobMapLocationModel, so a constructor taking a wider type would break it.
const EnterpriseJobMapLocationModel& EnterpriseJobDetailsRootContainer::record() const {
    return static_cast<const EnterpriseJobMapLocationModel&>(location());
}

// Passes the write-once fields themselves to loaded, not their values, because reading a value
// before the load has set it throws. The result is built anew on each call, so a page built after
// the load does not reuse an earlier result.
LinkedRecordFields EnterpriseJobDetailsRootContainer::fields() const {
    const EnterpriseJobMapLocationModel& source = record();
    return LinkedRecordFields{
        .group = LinkedRecordFields::loaded(source.enterpriseJobGroup),
        .type = LinkedRecordFields::loaded(source.enterpriseJobType),
        .subType = LinkedRecordFields::loaded(source.enterpriseJobSubType),
        .name = LinkedRecordFields::loaded(source.name),
        .description = LinkedRecordFields::loaded(source.description),
        .expiryDate = LinkedRecordFields::loaded(source.expiryDate),
        .issuedDate = LinkedRecordFields::loaded(source.issuedDate),
        .surrenderedDate = LinkedRecordFields::loaded(source.surrenderedDate),
    };
}

DrawerTitle* EnterpriseJobDetailsRootContainer::buildTitle() const {
    return new DrawerTitle(fields().title());
}

LocationBaseRootContainer::SectionList EnterpriseJobDetailsRootContainer::buildSectionList() const {
    return buildLinkedRecordSections(fields(), kDataLabel);
}

// The new page holds a separate model, copied from this one, so a load started on either model
// does not run on the other.
std::shared_ptr<RootContainer> EnterpriseJobDetailsRootContainer::clone() const {
    return std::make_shared<EnterpriseJobDetailsRootContainer>(
        std::make_shared<EnterpriseJobMapLocationModel>(record()), clock());
}

// Both pages point to the same model, so fields set by a load are there for both. The cast rests
// on the same constructor rule as record.
std::shared_ptr<RootContainer> EnterpriseJobDetailsRootContainer::copyOnSameRecord() const {
    return std::make_shared<EnterpriseJobDetailsRootContainer>(
        std::static_pointer_cast<EnterpriseJobMapLocationModel>(sharedLocation()), clock());
}

}  // namespace tarnwell
