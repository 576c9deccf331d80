#pragma once

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"

namespace tarnwell {

// The tables of one dataset of the enterprise job family, as its description names them. Holds
// nothing: every instance behaves alike.
template <typename Dataset>
class EnterpriseJobDatasetAccess
    : public BusinessDataAccess<typename Dataset::Primary, typename Dataset::Staging> {
public:
    using Base = BusinessDataAccess<typename Dataset::Primary, typename Dataset::Staging>;
    using typename Base::PrimaryTable;
    using typename Base::StagingTable;

    DatasetName datasetName() const override { return Dataset::kDatasetName; }
    const PrimaryTable& primaryTable() const override { return Dataset::primaryTable(); }
    const StagingTable& stagingTable() const override { return Dataset::stagingTable(); }
};

}  // namespace tarnwell
