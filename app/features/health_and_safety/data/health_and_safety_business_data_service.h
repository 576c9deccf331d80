#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/domain/either.h"
#include "core/domain/models/geometry_extent.h"
#include "core/error/any_failure.h"
#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/health_and_safety/data/health_and_safety_business_data_access.h"
#include "features/health_and_safety/domain/models/health_and_safety_map_view_model.h"
#include "features/health_and_safety/domain/models/health_and_safety_model.h"
#include "features/health_and_safety/domain/models/health_and_safety_view_model.h"

namespace tarnwell {

// What the health-and-safety layer draws. Replaced whole by a load, never changed in length;
// a tap changes only the items' selected flags.
using HealthAndSafetyMapItems = std::vector<HealthAndSafetyMapViewModel>;

// The health-and-safety dataset on the download engine, at the path "health-and-safety", and
// the records its map layer draws and selects. One instance serves both; it keeps the drawn
// list, the selected record and the extent of the last load, and is used on the UI thread only.
// A download that writes the live table forgets that extent, so that the next load reads the
// new rows, and says so through recordsChanged.
class HealthAndSafetyBusinessDataService
    : public QObject,
      public ReferenceBusinessDataService<HealthAndSafetyModel, DB_HealthAndSafety,
                                          DB_StagingHealthAndSafety> {
    Q_OBJECT

public:
    static inline const QString kPath = QStringLiteral("health-and-safety");

    // The access is the one the map reads go through as well. The location and record
    // classification accesses are taken from the service locator at the first tap that hits.
    HealthAndSafetyBusinessDataService(
        std::shared_ptr<const HealthAndSafetyBusinessDataAccess> access,
        std::shared_ptr<RestApiClient> restApi, QString path = kPath,
        HealthAndSafetyMapItems items = {});

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const HealthAndSafetyModel& model) const override;
    // The engine's swap; once it has written the live rows, dropLoadedExtent.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> syncDataFromStagingToPrimaryTable(
        SyncControlSchemaCompanion syncControl, bool isForceFullDownload = false) override;

    // The rows the drawn list was read from have changed: the next load queries even for the
    // last extent. The list and the selected item stay until then.
    void dropLoadedExtent();

    // The items around the extent, always on the Right. An extent equal to the last one loaded
    // (every bound compared exactly) of the same ERP instance, with no download written since,
    // gives the very same list without a query; any other runs the query and replaces the list,
    // and the extent is remembered only then. A record whose location's shape cannot be read is
    // left out and reported. Note: a failed query, or no stored ERP instance id, throws when the
    // task is awaited; the list stays as it was.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, std::shared_ptr<const HealthAndSafetyMapItems>>>
    getDataByExtent(GeometryExtent extent);

    // The drawn items under the tap box, in list order, always on the Right: polygons that hold
    // its centre, lines near its centre within its height, points inside it. They are marked
    // selected and every other item unselected, and the first one's details become the
    // selected item. No hit gives an empty list and changes nothing. Note: a missing record,
    // classification or location row, or a location without a position or a readable geometry,
    // throws when the task is awaited, with the flags already set and the previous selected item
    // kept.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, HealthAndSafetyMapItems>> getDataByExtentFromCache(
        GeometryExtent extent);

    // The box of the selected item's geometry; none before the first tap that hits.
    std::optional<GeometryExtent> getSelectionExtent() const;

    // The list the layer draws; the same object until a load queries again.
    std::shared_ptr<const HealthAndSafetyMapItems> items() const { return items_; }
    // Set by every tap that hits; never cleared.
    const std::optional<HealthAndSafetyViewModel>& selectedItem() const { return selectedItem_; }

signals:
    // After dropLoadedExtent: a map that shows the records loads its extent again.
    void recordsChanged();

private:
    // The items of the rows, without those whose shape cannot be read.
    HealthAndSafetyMapItems itemsOf(const std::vector<HealthAndSafetyWithLocation>& rows) const;
    // The details of the record, each read awaited before the next.
    [[nodiscard]] QCoro::Task<HealthAndSafetyViewModel> loadSelectedItem(std::int64_t id) const;

    std::shared_ptr<const HealthAndSafetyBusinessDataAccess> records_;
    std::shared_ptr<HealthAndSafetyMapItems> items_;
    std::optional<HealthAndSafetyViewModel> selectedItem_;
    std::optional<GeometryExtent> lastExtent_;
    std::optional<std::int64_t> lastErpInstanceId_;
};

}  // namespace tarnwell
