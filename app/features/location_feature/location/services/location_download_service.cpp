/*
 * Downloads the location datasets one at a time and collects one outcome per dataset in a fixed
 * order. Two side steps hang on the downloads: fresh locations make the health and safety service
 * drop its loaded extent, and the location types are followed by a sync of their map layers and a
 * reset of the layer selections. The outcome of the layer sync is folded into the slot of the
 * types, so it adds no entry of its own.
 */
#include "location_download_service.h"

#include <memory>

#include "core/utils/service_locator.h"
#include "features/data_synchronisation_management/data/business_data_service.h"
#include "features/data_synchronisation_management/services/located_dataset_download.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/layer_selection/data/models/layer_selection_model.h"
#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/location_feature/location_attribute/data/location_attribute_business_data_service.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_service.h"
#include "features/location_feature/location_type/data/location_type_business_data_service.h"
#include "features/location_feature/location_type_attribute/data/location_type_attribute_business_data_service.h"

namespace tarnwell {

namespace {

// The empty result only says that nothing was thrown; withLayerStep looks at which side the
// outcome is on and never passes this result on.
[[nodiscard]] QCoro::Task<SynchronisationOutcome> syncLocationTypeLayers() {
    const std::shared_ptr<LocationTypeBusinessDataService> types =
        sl().get<LocationTypeBusinessDataService>();
    co_await types->syncLocationTypesWithMapLayerSchema();
    co_return Right(SynchronisationResult());
}

// The location types' outcome after their layer step: the step's failure takes the place of a
// success, never of the download's own failure.
[[nodiscard]] QCoro::Task<SynchronisationOutcome> withLayerStep(SynchronisationOutcome types) {
    // Runs whatever the types' outcome is, so the layers are also matched to the stored types
    // after a failed download.
    QCoro::Task<SynchronisationOutcome> step =
        business_data_service::reportingErrors(syncLocationTypeLayers());
    SynchronisationOutcome layers = co_await std::move(step);
    if (types.isRight() && layers.isLeft()) {
        co_return layers;
    }
    co_return types;
}

// Only the layer selections: the next read of the map's layers sees the synchronised rows.
void forgetLayerSelections() {
    // Assigns a new list instead of clearing the old one, so whoever still holds the former
    // pointer keeps its contents unchanged.
    sl().get<LocationSelectionViewModel>()->layerSelections = std::make_shared<LayerSelections>();
}

// The hazards are drawn where their locations lie: the map reads them again.
void forgetHealthAndSafetyExtent() {
    // Without a registered health and safety service there is no extent to drop, and the lookup is
    // skipped.
    if (sl().isRegistered<HealthAndSafetyBusinessDataService>()) {
        sl().get<HealthAndSafetyBusinessDataService>()->dropLoadedExtent();
    }
}

}  // namespace

QCoro::Task<SynchronisationOutcomes> LocationDownloadService::attemptDownload() {
    SynchronisationOutcomes outcomes;
    outcomes.reserve(5);
    outcomes.push_back(co_await downloadLocatedDataset<LocationBusinessDataService>());
    // The last outcome is that of the locations only until the types are added, so this check has
    // to stay here.
    if (outcomes.back().isRight()) {
        forgetHealthAndSafetyExtent();
    }
    SynchronisationOutcome types =
        co_await downloadLocatedDataset<LocationTypeBusinessDataService>();
    outcomes.push_back(co_await withLayerStep(std::move(types)));
    // Comes after the layer sync, so that a new read finds the synchronised rows, and before the
    // remaining datasets, so that it does not wait for them.
    forgetLayerSelections();
    SynchronisationOutcomes rest =
        co_await downloadLocatedDatasets<LocationExternalRendererBusinessDataService,
                                         LocationAttributeBusinessDataService,
                                         LocationTypeAttributeBusinessDataService>();
    // Three more outcomes follow the two already stored, which fills the five reserved places.
    for (SynchronisationOutcome& outcome : rest) {
        outcomes.push_back(std::move(outcome));
    }
    co_return outcomes;
}

}  // namespace tarnwell
