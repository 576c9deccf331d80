#pragma once

#include <memory>
#include <utility>

#include "features/data_synchronisation_management/data/reference_business_data_service.h"

namespace tarnwell {

// One dataset of the enterprise job family on the download engine, at its description's path:
// records read with Model::fromJson, every model field staged in its own column (a null as
// NULL) under the stored registration's ERP instance, staged rows copied into the live table by
// column name.
template <typename Dataset>
class EnterpriseJobDatasetService
    : public ReferenceBusinessDataService<typename Dataset::Model, typename Dataset::Primary,
                                          typename Dataset::Staging> {
public:
    using Base = ReferenceBusinessDataService<typename Dataset::Model, typename Dataset::Primary,
                                              typename Dataset::Staging>;
    // The engine's class, the generic name the dataset is also registered under.
    using Engine = BusinessDataService<typename Dataset::Model, typename Dataset::Primary,
                                       typename Dataset::Staging>;
    using typename Base::DataAccess;
    using typename Base::StagingValues;

    static inline const QString kPath = Dataset::path();

    EnterpriseJobDatasetService(std::shared_ptr<const DataAccess> access,
                                std::shared_ptr<RestApiClient> restApi)
        : Base(std::move(access), std::move(restApi), kPath) {}

    // No ERP instance stored throws std::logic_error.
    StagingValues toStagingUpdateCompanion(const typename Dataset::Model& model) const override {
        StagingValues values = Dataset::stagingFields(model);
        values.erpInstanceId = business_data_service::currentErpInstanceId();
        values.id = model.id;
        return values;
    }
};

}  // namespace tarnwell
