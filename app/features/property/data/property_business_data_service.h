#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/property/domain/models/api_property_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The properties dataset on the download engine, at the path "properties".
class PropertyBusinessDataService
    : public ReferenceBusinessDataService<ApiPropertyModel, DB_Property, DB_StagingProperty> {
public:
    static inline const QString kPath = QStringLiteral("properties");

    PropertyBusinessDataService(std::shared_ptr<const DataAccess> access,
                                std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // While the test builds' switch is on, fails with the mock error and sends no request;
    // otherwise the engine's download. Every error is reported and ends as "Error downloading
    // data." with its text. Never throws.
    [[nodiscard]] QCoro::Task<SynchronisationOutcome> attemptDownload() override;

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const ApiPropertyModel& model) const override;

private:
    [[nodiscard]] QCoro::Task<SynchronisationOutcome> downloadUnlessMocked();
};

}  // namespace tarnwell
