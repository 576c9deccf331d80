#pragma once

#include "features/location_feature/location/presentation/widgets/location_base_root_container.h"
#include "features/register_feature/register/domain/models/register_map_location_model.h"

namespace tarnwell {

struct LinkedRecordFields;

// The page of a map location that stands for a register record: the register's data, its
// contacts and its bookings. No actions.
class RegisterDetailsRootContainer final : public LocationBaseRootContainer {
    Q_OBJECT
public:
    static inline const QString kDataLabel = QStringLiteral("Register Data");

    explicit RegisterDetailsRootContainer(std::shared_ptr<RegisterMapLocationModel> record,
                                          Clock clock = quillmere::systemClock());

    const RegisterMapLocationModel& record() const;
    // The register's fields as far as the load set them.
    LinkedRecordFields fields() const;

    DrawerTitle* buildTitle() const override;
    SectionList buildSectionList() const override;
    // On a copy of the record.
    std::shared_ptr<RootContainer> clone() const override;

protected:
    std::shared_ptr<RootContainer> copyOnSameRecord() const override;
};

}  // namespace tarnwell
