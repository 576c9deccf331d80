#pragma once

#include <QCoroTask>
#include <cstdint>
#include <vector>

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/property/data/i_property_data_source.h"
#include "features/property/data/property_business_data_access.h"
#include "features/property/domain/models/api_property_model.h"
#include "features/property/domain/models/property_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The properties dataset on the download engine, at the path "properties", and the map's reads
// of properties, in the stored registration's ERP instance (none stored throws).
class PropertyBusinessDataService
    : public ReferenceBusinessDataService<ApiPropertyModel, DB_Property, DB_StagingProperty>,
      public IPropertyDataSource {
public:
    static inline const QString kPath = QStringLiteral("properties");

    PropertyBusinessDataService(std::shared_ptr<const PropertyBusinessDataAccess> access,
                                std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(access, std::move(restApi), kPath),
          properties_(std::move(access)) {}
    // The properties whose location box meets the bounds, in row order. A row whose geometry
    // is not a readable polygon is left out, reported once per call.
    [[nodiscard]] QCoro::Task<std::vector<PropertyModel>> getPropertyData(
        double maxLat, double maxLong, double minLat, double minLong) const override;
    // The property of the id; throws when there is none or its geometry cannot be read.
    [[nodiscard]] QCoro::Task<PropertyModel> getById(std::int64_t id) const override;

    // The model of a joined row: a missing street address as "", a missing lat or long as 0.
    // Throws JsonTypeError or FormatException when the geometry is not a readable polygon.
    static PropertyModel toPropertyModel(const PropertyWithLocation& row);

    // While the test builds' switch is on, fails with the mock error and sends no request;
    // otherwise the engine's download. Every error is reported and ends as "Error downloading
    // data." with its text. Never throws.
    [[nodiscard]] QCoro::Task<SynchronisationOutcome> attemptDownload() override;

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const ApiPropertyModel& model) const override;

private:
    [[nodiscard]] QCoro::Task<SynchronisationOutcome> downloadUnlessMocked();

    std::shared_ptr<const PropertyBusinessDataAccess> properties_;
};

}  // namespace tarnwell
