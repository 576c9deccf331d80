#pragma once

#include <QCoroTask>
#include <memory>

#include "features/location_feature/location/domain/models/location_model.h"

namespace tarnwell {

// Loads the detailed record that a tapped map location stands for, found through the link that
// its source id names. The feature of the record implements it, so that the map's locations
// need not know the kinds of record there are.
class ILinkedLocationLoader {
public:
    virtual ~ILinkedLocationLoader() = default;

    // The record built from the map location, loaded; errors of the load reach the caller.
    [[nodiscard]] virtual QCoro::Task<std::shared_ptr<LocationModel>> load(
        LocationModel::MapLocation location) const = 0;
};

// The loader of locations whose type has the entity type "RegisterRecordLocation".
class IRegisterRecordLocationLoader : public ILinkedLocationLoader {};

// The loader of locations whose type has the entity type "JobLocation".
class IEnterpriseJobLocationLoader : public ILinkedLocationLoader {};

// A loader that builds its kind of record from the map location and runs the record's own load.
template <typename Interface, typename Record, QCoro::Task<void> (Record::*Load)()>
class LinkedLocationLoader final : public Interface {
public:
    [[nodiscard]] QCoro::Task<std::shared_ptr<LocationModel>> load(
        LocationModel::MapLocation location) const override {
        auto record = std::make_shared<Record>(location);
        co_await ((*record).*Load)();
        std::shared_ptr<LocationModel> loaded = record;
        co_return loaded;
    }
};

}  // namespace tarnwell
