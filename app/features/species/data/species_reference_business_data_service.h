#pragma once

#include <memory>

#include "features/data_synchronisation_management/data/reference_business_data_service.h"

namespace tarnwell {

// One of the species library's short lists on the download engine: id, name and active flag
// staged for the stored registration's ERP instance, the status dropped. Service names its REST
// path in kPath.
template <typename Service, typename Model, typename Primary, typename Staging>
class SpeciesReferenceBusinessDataService
    : public ReferenceBusinessDataService<Model, Primary, Staging> {
public:
    using Base = ReferenceBusinessDataService<Model, Primary, Staging>;
    using typename Base::DataAccess;
    using typename Base::StagingValues;

    SpeciesReferenceBusinessDataService(std::shared_ptr<const DataAccess> access,
                                        std::shared_ptr<RestApiClient> restApi)
        : Base(std::move(access), std::move(restApi), QString::fromLatin1(Service::kPath)) {}

    // No ERP instance stored throws std::logic_error.
    StagingValues toStagingUpdateCompanion(const Model& model) const override {
        StagingValues values;
        values.name = model.name;
        values.isActive = model.isActive;
        values.erpInstanceId = business_data_service::currentErpInstanceId();
        values.id = model.id;
        return values;
    }
};

}  // namespace tarnwell
