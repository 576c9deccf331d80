/*
 * Binds the generic linked-record page to register locations. The class supplies only a label and
 * three member pointers; its constructors and the rest of its behaviour come from the base
 * template, which receives this class as its own parameter.
 */
#pragma once

#include "features/location_feature/location/presentation/widgets/linked_record_root_container.h"
#include "features/register_feature/register/domain/models/register_map_location_model.h"

namespace tarnwell {

// The page of a map location that stands for a register record.
class RegisterDetailsRootContainer final
    : public LinkedRecordRootContainer<RegisterDetailsRootContainer, RegisterMapLocationModel> {
public:
    static inline const QString kDataLabel = QStringLiteral("Register Data");

    // Addresses fixed at compile time, not values: no group, type or sub type is read until they
    // are applied to a model.
    static constexpr auto kGroup = &RegisterMapLocationModel::registerGroup;
    static constexpr auto kType = &RegisterMapLocationModel::registerType;
    static constexpr auto kSubType = &RegisterMapLocationModel::registerSubType;

    using LinkedRecordRootContainer::LinkedRecordRootContainer;
};

}  // namespace tarnwell
