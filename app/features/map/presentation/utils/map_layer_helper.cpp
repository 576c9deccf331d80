/*
 * Brings the job and property layers' notifiers and flags in line with the stored choices, the job
 * layer first. Each half reads the zoom, awaits the stored choice and then applies the two
 * together. The await gives control back, so a switch-on can run in between; a counter of switches
 * and a count of unfinished stores let the job half notice that and leave its choice unused. This
 * state is static and has no lock, so the calls must stay on one thread.
 */
#include "map_layer_helper.h"

#include "core/presentation/utils/detached_task.h"
#include "core/utils/service_locator.h"
#include "features/job/presentation/notifier/job_layer_visibility_notifier.h"
#include "features/layer_selection/data/models/layer_selection_model.h"
#include "features/layer_selection/presentation/cubit/layer_selection_cubit.h"
#include "features/layer_selection/services/i_layer_selection_service.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/property/presentation/notifier/property_layer_visibility_notifier.h"

namespace tarnwell {

QCoro::Task<void> MapLayerHelper::setMapLayerVisibility() {
    co_await setJobLayerVisibility();
    co_await setPropertyLayerVisibility();
}

void MapLayerHelper::reset() {
    jobLayerActive = false;
    propertyLayerActive = false;
    jobLayerSwitches_ = 0;
    jobLayerStoresInFlight_ = 0;
    layerSelectionService_.reset();
}

void MapLayerHelper::switchJobLayerOn(const std::shared_ptr<LayerSelectionCubit>& layerSelection) {
    if (jobLayerActive) {
        return;
    }
    // Counted even when there is no cubit to store with, so that a read already under way still
    // sees that the layer was switched.
    ++jobLayerSwitches_;
    if (layerSelection != nullptr) {
        // A QCoro task starts running at once, so the in-flight count is already up when this call
        // returns. It covers a read begun after the switch, for which the counter is the same
        // before and after.
        runDetached(storeJobLayerOn(layerSelection));
    }
    sl().get<JobLayerVisibilityNotifier>()->setVisible(true);
    jobLayerActive = true;
}

// The cubit is taken by value: the caller does not wait, so the coroutine's own copy has to keep
// it alive across the await.
QCoro::Task<void> MapLayerHelper::storeJobLayerOn(
    std::shared_ptr<LayerSelectionCubit> layerSelection) {
    ++jobLayerStoresInFlight_;
    try {
        co_await layerSelection->activeJobLayerSelection();
    } catch (...) {
        // Lowered on failure too: a count stuck above zero would make setJobLayerVisibility drop
        // every later choice.
        --jobLayerStoresInFlight_;
        throw;
    }
    --jobLayerStoresInFlight_;
}

double MapLayerHelper::currentZoom() {
    return sl().get<MapDetailsStateNotifier>()->lastZoom().value_or(kDefaultZoom);
}

QCoro::Task<std::shared_ptr<const LayerSelectionModel>> MapLayerHelper::selectionOf(
    const char* layerName) {
    if (layerSelectionService_ == nullptr) {
        layerSelectionService_ = sl().get<ILayerSelectionService>();
    }
    // The local copy holds the service through the await, even if reset() clears the static one
    // meanwhile.
    const std::shared_ptr<ILayerSelectionService> service = layerSelectionService_;
    QString name = QString::fromLatin1(layerName);
    std::shared_ptr<const LayerSelectionModel> selection =
        co_await service->getOptionalLayerSelectionByLayerName(std::move(name));
    co_return selection;
}

QCoro::Task<void> MapLayerHelper::setJobLayerVisibility() {
    const double zoom = currentZoom();
    // Sampled before the await: 2 here and 3 afterwards means a switch-on came in between.
    const std::uint64_t switchesBefore = jobLayerSwitches_;
    const std::shared_ptr<const LayerSelectionModel> job = co_await selectionOf("Job");
    // The map screen starts reading as the job page's "Map" switches the layer on: the choice
    // read may predate the switch, which then stands.
    if (job == nullptr || jobLayerSwitches_ != switchesBefore || jobLayerStoresInFlight_ > 0) {
        co_return;
    }
    const std::shared_ptr<JobLayerVisibilityNotifier> notifier =
        sl().get<JobLayerVisibilityNotifier>();
    // A zoom that is not a number compares false: below the level.
    if (job->isSelected() && zoom >= job->visibleZoomLevel()) {
        notifier->setLayerVisibilityZoomLevel(true, job->visibleZoomLevel());
        jobLayerActive = true;
    } else {
        notifier->setVisible(false);
        // Also reached by a selected layer when the zoom is too low: with a level of 14 and a zoom
        // of 13 the flag goes false, though the stored choice stays selected.
        jobLayerActive = false;
    }
}

QCoro::Task<void> MapLayerHelper::setPropertyLayerVisibility() {
    const double zoom = currentZoom();
    const std::shared_ptr<const LayerSelectionModel> property = co_await selectionOf("Property");
    if (property == nullptr) {
        co_return;
    }
    // Unlike the job flag, this one follows the stored choice alone: selected with a level of 15,
    // it is true at zoom 12 as well.
    propertyLayerActive = property->isSelected();
    // Without the property feature's layer there is only the flag to keep.
    if (!sl().isRegistered<PropertyLayerVisibilityNotifier>()) {
        co_return;
    }
    const std::shared_ptr<PropertyLayerVisibilityNotifier> notifier =
        sl().get<PropertyLayerVisibilityNotifier>();
    // Selected below its level, the notifier is left as it is: the property layer shows
    // itself once the zoom reaches the level.
    if (!property->isSelected()) {
        notifier->setVisible(false);
    } else if (zoom >= property->visibleZoomLevel()) {
        notifier->setLayerVisibilityZoomLevel(true, property->visibleZoomLevel());
    }
}

}  // namespace tarnwell
