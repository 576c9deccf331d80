/*
 * Keeps the map items of the last loaded extent and answers both the map's loads and its taps from
 * that one list, while also filling the download engine's staging rows. A load queries records
 * with their locations, maps each row to an item and remembers the extent and ERP instance it
 * used. A tap tests the shapes already in the list, sets their flags in place and reads the
 * details of the first hit, so it finds only what an earlier load or the constructor put there. A
 * successful swap clears the remembered extent, which makes the next load query again.
 */
#include "health_and_safety_business_data_service.h"

#include <algorithm>

#include "core/error/state_error.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/service_locator.h"
#include "features/health_and_safety/data/mappers/health_and_safety_view_model_mapper.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

namespace {

using HealthAndSafetyLocationTables = BusinessDataAccess<DB_Location, DB_StagingLocation>;
using HealthAndSafetyClassificationTables =
    BusinessDataAccess<DB_RecordClassification, DB_StagingRecordClassification>;

// There is no tolerance: a view whose minLat goes from 51.50 to 51.51 with the other three bounds
// unchanged is a different extent and is queried.
bool isSameHealthAndSafetyExtent(const GeometryExtent& one, const GeometryExtent& other) {
    return one.minLat == other.minLat && one.minLong == other.minLong && one.maxLat == other.maxLat
           && one.maxLong == other.maxLong;
}

}  // namespace

// The base takes its copy of access before records_ moves from it, because bases are initialised
// before members. Initial items do not count as a load: lastExtent_ starts empty, so the first
// load still queries.
HealthAndSafetyBusinessDataService::HealthAndSafetyBusinessDataService(
    std::shared_ptr<const HealthAndSafetyBusinessDataAccess> access,
    std::shared_ptr<RestApiClient> restApi, QString path, HealthAndSafetyMapItems items)
    : ReferenceBusinessDataService(access, std::move(restApi), std::move(path)),
      records_(std::move(access)),
      items_(std::make_shared<HealthAndSafetyMapItems>(std::move(items))) {
}

HealthAndSafetyBusinessDataService::StagingValues
HealthAndSafetyBusinessDataService::toStagingUpdateCompanion(
    const HealthAndSafetyModel& model) const {
    StagingValues values;
    // Read on each call and not kept, so rows staged after a change of registration carry the new
    // instance.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    values.recordClassificationId = model.recordClassificationId;
    values.locationId = model.locationId;
    values.propertyContactId = model.propertyContactId;
    values.isActive = model.isActive;
    return values;
}

QCoro::Task<Either<AnyFailure, Unit>>
HealthAndSafetyBusinessDataService::syncDataFromStagingToPrimaryTable(
    SyncControlSchemaCompanion syncControl, bool isForceFullDownload) {
    Either<AnyFailure, Unit> swapped =
        co_await ReferenceBusinessDataService::syncDataFromStagingToPrimaryTable(
            std::move(syncControl), isForceFullDownload);
    // On a Left the extent stays remembered, and the same extent goes on being served from the
    // present list.
    if (swapped.isRight()) {
        dropLoadedExtent();
    }
    co_return swapped;
}

void HealthAndSafetyBusinessDataService::dropLoadedExtent() {
    // Both are cleared before the signal, since a directly connected slot runs inside the emit and
    // may load at once; with the old extent still set it would be given the old list.
    lastExtent_.reset();
    lastErpInstanceId_.reset();
    emit recordsChanged();
}

QCoro::Task<Either<AnyFailure, std::shared_ptr<const HealthAndSafetyMapItems>>>
HealthAndSafetyBusinessDataService::getDataByExtent(GeometryExtent extent) {
    // Read once before the query, so the instance that filtered the rows is also the one
    // remembered, even if the registration changes during the wait.
    const std::int64_t erpInstanceId = business_data_service::currentErpInstanceId();
    // Another registration's rows must not be drawn or tapped for the same extent.
    if (!lastExtent_ || !isSameHealthAndSafetyExtent(*lastExtent_, extent)
        || lastErpInstanceId_ != erpInstanceId) {
        const std::vector<HealthAndSafetyWithLocation> rows =
            co_await records_->getDataByExtent(extent, erpInstanceId);
        // A new list object, not a refill: a caller or a tap still holding the previous pointer
        // keeps its items intact.
        items_ = std::make_shared<HealthAndSafetyMapItems>(itemsOf(rows));
        // Only now: a load that failed is tried again for the same extent.
        lastExtent_ = extent;
        lastErpInstanceId_ = erpInstanceId;
    }
    std::shared_ptr<const HealthAndSafetyMapItems> items = items_;
    co_return Right(std::move(items));
}

HealthAndSafetyMapItems HealthAndSafetyBusinessDataService::itemsOf(
    const std::vector<HealthAndSafetyWithLocation>& rows) const {
    // Carries the selection over a reload: with record 7 selected, rows 5, 7 and 9 give three
    // items of which only 7 is flagged. Before any tap has hit, the id is empty and matches no
    // row.
    std::optional<std::int64_t> selectedId;
    if (selectedItem_) {
        selectedId = selectedItem_->id;
    }
    HealthAndSafetyMapItems items;
    items.reserve(rows.size());
    for (const HealthAndSafetyWithLocation& row : rows) {
        // One location whose shape cannot be read must not hide the hazards around it.
        try {
            // A row that throws adds nothing, so three rows with one unreadable shape give two
            // items, and positions in the result need not match positions in rows.
            items.push_back(HealthAndSafetyViewModelMapper::mapItemOf(row, selectedId));
        } catch (const std::exception& error) {
            CrashReporter::recordException(error);
        }
    }
    return items;
}

QCoro::Task<Either<AnyFailure, HealthAndSafetyMapItems>>
HealthAndSafetyBusinessDataService::getDataByExtentFromCache(GeometryExtent extent) {
    // The list being marked, even if a load replaces it while the details are read.
    const std::shared_ptr<HealthAndSafetyMapItems> items = items_;
    HealthAndSafetyMapItems hits;
    for (HealthAndSafetyMapViewModel& item : *items) {
        // Each kind's own tap rule: a polygon holds the box's centre, a line passes within
        // half the box's height of it, a point lies in the box.
        if (item.geometry->isIntersect(extent)) {
            item.selected = true;
            hits.push_back(item);
        }
    }
    if (hits.empty()) {
        co_return Right(std::move(hits));
    }
    // Flags are cleared only once a hit is certain. With B selected, a tap on A and C flags those
    // two in the first pass and clears B here. The search works on copies because item equality
    // ignores the flag.
    for (HealthAndSafetyMapViewModel& item : *items) {
        if (std::ranges::find(hits, item) == hits.end()) {
            item.selected = false;
        }
    }
    selectedItem_ = co_await loadSelectedItem(hits.front().id);
    // Collected from the list's flags after the details have been read. These are copies, so
    // changing a flag on one leaves the drawn list as it is.
    HealthAndSafetyMapItems selected;
    for (const HealthAndSafetyMapViewModel& item : *items) {
        if (item.selected) {
            selected.push_back(item);
        }
    }
    co_return Right(std::move(selected));
}

QCoro::Task<HealthAndSafetyViewModel> HealthAndSafetyBusinessDataService::loadSelectedItem(
    std::int64_t id) const {
    const DB_HealthAndSafety record = co_await records_->getItemById(id);
    const std::shared_ptr<HealthAndSafetyClassificationTables> classifications =
        sl().get<HealthAndSafetyClassificationTables>();
    const DB_RecordClassification classification =
        co_await classifications->getItemById(record.recordClassificationId);
    // The record is read afresh by id, so its location id has to be checked again before the
    // dereference below, although the drawn item came with a location.
    if (!record.locationId) {
        throw StateError("The record has no location");
    }
    const std::shared_ptr<HealthAndSafetyLocationTables> locations =
        sl().get<HealthAndSafetyLocationTables>();
    const DB_Location location = co_await locations->getItemById(*record.locationId);
    HealthAndSafetyViewModel selected =
        HealthAndSafetyViewModelMapper::selectedItemOf(record, classification, location);
    co_return selected;
}

std::optional<GeometryExtent> HealthAndSafetyBusinessDataService::getSelectionExtent() const {
    // For a record with a property contact this is the box of the location's full geometry, not of
    // the visual centre the map may draw it at.
    if (!selectedItem_ || !selectedItem_->geometry) {
        return std::nullopt;
    }
    return selectedItem_->geometry->extent();
}

}  // namespace tarnwell
