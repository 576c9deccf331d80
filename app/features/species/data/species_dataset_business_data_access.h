#pragma once

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"

namespace tarnwell {

// The tables of one species-library dataset: its DatasetName and the DB accessors of its live
// table and staging twin. Holds nothing: every instance behaves alike.
template <typename Primary, typename Staging, DatasetName::Value kDataset, auto kPrimaryTable,
          auto kStagingTable>
class SpeciesDatasetBusinessDataAccess : public BusinessDataAccess<Primary, Staging> {
public:
    using typename BusinessDataAccess<Primary, Staging>::PrimaryTable;
    using typename BusinessDataAccess<Primary, Staging>::StagingTable;

    DatasetName datasetName() const override { return kDataset; }
    const PrimaryTable& primaryTable() const override { return kPrimaryTable(); }
    const StagingTable& stagingTable() const override { return kStagingTable(); }
};

}  // namespace tarnwell
