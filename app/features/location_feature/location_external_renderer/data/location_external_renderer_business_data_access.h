#pragma once

#include <QCoroTask>
#include <cstdint>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "core/data/datasource/db/tables/db.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// The location-external-renderers dataset's tables in the application's database, and the reads
// of renderer symbols that the map's location layers style their locations with. Every read is
// in table order, so that the first of several matching rows is the same row for each; database
// errors reach the caller.
class LocationExternalRendererBusinessDataAccess
    : public BusinessDataAccess<DB_LocationExternalRenderer, DB_StagingLocationExternalRenderer> {
public:
    DatasetName datasetName() const override { return DatasetName::locationExternalRenderer; }
    const PrimaryTable& primaryTable() const override { return DB::locationExternalRenderer(); }
    const StagingTable& stagingTable() const override {
        return DB::staging_locationExternalRenderer();
    }

    // The active rows of the ERP instance.
    [[nodiscard]] QCoro::Task<std::vector<DB_LocationExternalRenderer>> getAllExternalRenderers(
        std::int64_t erpInstanceId) const;
    // The first row of the renderer in the ERP instance, active or not, or none.
    [[nodiscard]] QCoro::Task<std::optional<DB_LocationExternalRenderer>> getExternalRendererById(
        std::int64_t externalRendererId, std::int64_t erpInstanceId) const;
    // The first row of the renderer's symbol in the ERP instance, active or not, or none. Note:
    // nothing keeps a symbol to one row; a duplicated one is reported once per ERP instance,
    // renderer and symbol for the life of the access, and its first row still styles the
    // locations.
    [[nodiscard]] QCoro::Task<std::optional<DB_LocationExternalRenderer>>
    getExternalRendererByExternalRendererSymbolId(std::int64_t erpInstanceId,
                                                  std::int64_t externalRendererId,
                                                  std::int64_t externalRendererSymbolId) const;

private:
    void reportDuplicateOnce(std::int64_t erpInstanceId, std::int64_t externalRendererId,
                             std::int64_t externalRendererSymbolId) const;

    // Touched on the UI thread only.
    mutable std::set<std::tuple<std::int64_t, std::int64_t, std::int64_t>> reportedDuplicates_;
};

}  // namespace tarnwell
