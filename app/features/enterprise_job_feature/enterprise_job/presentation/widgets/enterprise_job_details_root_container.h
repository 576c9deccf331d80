#pragma once

#include "features/enterprise_job_feature/enterprise_job/domain/models/enterprise_job_map_location_model.h"
#include "features/location_feature/location/presentation/widgets/location_base_root_container.h"

namespace tarnwell {

struct LinkedRecordFields;

// The page of a map location that stands for an enterprise job: the job's data, its
// contacts and its bookings. No actions.
class EnterpriseJobDetailsRootContainer final : public LocationBaseRootContainer {
    Q_OBJECT
public:
    static inline const QString kDataLabel = QStringLiteral("Job Data");

    explicit EnterpriseJobDetailsRootContainer(
        std::shared_ptr<EnterpriseJobMapLocationModel> record,
        Clock clock = quillmere::systemClock());

    const EnterpriseJobMapLocationModel& record() const;
    // The enterprise job's fields as far as the load set them.
    LinkedRecordFields fields() const;

    DrawerTitle* buildTitle() const override;
    SectionList buildSectionList() const override;
    // On a copy of the record.
    std::shared_ptr<RootContainer> clone() const override;

protected:
    std::shared_ptr<RootContainer> copyOnSameRecord() const override;
};

}  // namespace tarnwell
