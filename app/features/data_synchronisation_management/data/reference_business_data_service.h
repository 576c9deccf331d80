#pragma once

#include "business_data_service.h"
#include "core/utils/json.h"

namespace tarnwell {

// A reference dataset on the download engine whose records read with Model::fromJson and whose
// staged rows reach the live table column by column, nulls included, the row id left to the
// database. A dataset adds its staging conversion; one that changes the live conversion as well
// answers false to convertsStagedRowsByCopy.
template <typename Model, typename Primary, typename Staging>
class ReferenceBusinessDataService : public BusinessDataService<Model, Primary, Staging> {
public:
    using Base = BusinessDataService<Model, Primary, Staging>;
    using typename Base::PrimaryValues;

    using Base::Base;

    Model toBusinessDataModel(const Json& record) const override { return Model::fromJson(record); }
    PrimaryValues toPrimaryUpdateCompanion(const Staging& row) const override {
        return PrimaryValues::fromStaging(row);
    }
    bool convertsStagedRowsByCopy() const override { return true; }
};

}  // namespace tarnwell
