#pragma once

#include <QCoroTask>
#include <cstdint>
#include <optional>
#include <vector>

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_access.h"
#include "features/location_feature/location_external_renderer/domain/models/location_external_renderer_model.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// The location-external-renderers dataset on the download engine, at the path
// "location-external-renderers", and the renderer symbols of the map's location layers. Each
// row becomes a model through its JSON form and the record's reader; errors reach the caller.
class LocationExternalRendererBusinessDataService
    : public ReferenceBusinessDataService<LocationExternalRendererModel,
                                          DB_LocationExternalRenderer,
                                          DB_StagingLocationExternalRenderer> {
public:
    static inline const QString kPath = QStringLiteral("location-external-renderers");

    LocationExternalRendererBusinessDataService(
        std::shared_ptr<const LocationExternalRendererBusinessDataAccess> access,
        std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(access, std::move(restApi), kPath),
          renderers_(std::move(access)) {}

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(
        const LocationExternalRendererModel& model) const override;

    // The access's reads, in its order.
    [[nodiscard]] QCoro::Task<std::vector<LocationExternalRendererModel>> getAllExternalRenderer(
        std::int64_t erpInstanceId) const;
    [[nodiscard]] QCoro::Task<std::optional<LocationExternalRendererModel>> getExternalRendererById(
        std::int64_t erpInstanceId, std::int64_t externalRendererId) const;
    [[nodiscard]] QCoro::Task<std::optional<LocationExternalRendererModel>>
    getExternalRendererByExternalRendererSymbolId(std::int64_t erpInstanceId,
                                                  std::int64_t externalRendererId,
                                                  std::int64_t externalRendererSymbolId) const;

private:
    std::shared_ptr<const LocationExternalRendererBusinessDataAccess> renderers_;
};

}  // namespace tarnwell
