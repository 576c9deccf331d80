/*
 * Turns the selection of one layer into calls on the main map. The layer's name picks the job or
 * the property branch, which bundles that layer's flag, notifier and follow-up actions into a
 * SwitchedLayer; switchLayer then decides from selection, zoom and flag what happens. The notifier
 * is called from a zero-delay timer while the map's flag is set straight away, so a second call
 * before the timer fires already works with the new flag.
 */
#include "map_layer_visibility_step.h"

#include <QTimer>
#include <functional>

#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/layer_visibility_notifier.h"
#include "core/utils/service_locator.h"
#include "core/utils/shared_preferences.h"
#include "features/data_synchronisation_management/domain/dataset_name.h"
#include "features/job/presentation/notifier/job_layer_visibility_notifier.h"
#include "features/layer_selection/data/models/layer_selection_model.h"
#include "features/property/presentation/cubit/property_cubit.h"
#include "features/property/presentation/notifier/property_layer_visibility_notifier.h"
#include "i_main_map_layer_state.h"

namespace tarnwell {

namespace {

constexpr double kLayerListDefaultZoom = 16;
const QString kStoredZoomKey = QStringLiteral("zoom");

// One of the two layers the map switches itself, with its flag and what follows a change.
struct SwitchedLayer {
    // The flag as it was when apply ran; setActive changes the map's flag, not this copy.
    bool active = false;
    std::function<void(bool)> setActive;
    std::shared_ptr<LayerVisibilityNotifier> notifier;
    // Both follow-ups run in the timer callback, after the notifier has been told; an empty
    // function is skipped.
    std::function<void()> afterShown;
    std::function<void()> afterHidden;
};

void showAfterFrame(std::shared_ptr<LayerVisibilityNotifier> notifier, bool visible, double level,
                    std::function<void()> then) {
    // Taken before the call, because the lambda moves the pointer out and the order in which
    // arguments are evaluated is not fixed. The lambda owns the notifier, so it lives until the
    // callback is done.
    LayerVisibilityNotifier* context = notifier.get();
    QTimer::singleShot(0, context,
                       [notifier = std::move(notifier), visible, level, then = std::move(then)] {
                           notifier->setLayerVisibilityZoomLevel(visible, level);
                           if (then) {
                               then();
                           }
                       });
}

void switchLayer(const LayerSelectionModel& layer, double zoom, const SwitchedLayer& switched) {
    const double level = layer.visibleZoomLevel();
    // A level that is not a number compares false, as below the level.
    const bool reachesLevel = zoom >= level;
    // With a level of 14, selecting at zoom 12 stores the level and sets the flag; at zoom 15 the
    // layer is shown if the flag was off, and nothing happens if it was on.
    if (layer.isSelected() && !reachesLevel) {
        // The layer shows itself once the map reaches the level.
        switched.notifier->setZoomLevel(level);
        // Set although nothing is shown yet, so that deselecting later takes the hiding branch.
        switched.setActive(true);
    } else if (layer.isSelected() && !switched.active) {
        showAfterFrame(switched.notifier, true, level, switched.afterShown);
        switched.setActive(true);
    } else if (!layer.isSelected() && switched.active) {
        showAfterFrame(switched.notifier, false, level, switched.afterHidden);
        switched.setActive(false);
    }
}

template <typename T>
std::shared_ptr<T> locatedOrNone() {
    // Asks for the instance only when the type is registered; callers test for null instead.
    return sl().isRegistered<T>() ? sl().get<T>() : nullptr;
}

}  // namespace

double MapLayerVisibilityStep::currentZoom(const IMainMapLayerState* map) {
    // A null map is allowed and falls back to the stored zoom, like a map without a camera change.
    if (map != nullptr) {
        if (const std::optional<double> zoom = map->lastCameraZoom()) {
            return *zoom;
        }
    }
    // A stored value that is not a number reads as none.
    return SharedPreferences::instance().getDouble(kStoredZoomKey).value_or(kLayerListDefaultZoom);
}

void MapLayerVisibilityStep::apply(const LayerSelectionModel& layer, double currentZoom,
                                   const std::shared_ptr<IMainMapLayerState>& map) {
    const std::optional<DatasetName> kind =
        DatasetName::getDatasetNameFromDisplayName(layer.layerName());
    // Past this point both the dataset name and the map are dereferenced.
    if (!kind || map == nullptr) {
        return;
    }
    if (*kind == DatasetName::job) {
        auto notifier = locatedOrNone<JobLayerVisibilityNotifier>();
        if (notifier == nullptr) {
            return;
        }
        switchLayer(layer, currentZoom,
                    {map->isJobLayerActive(),
                     [map](bool on) { map->setJobLayerActive(on); },
                     std::move(notifier),
                     {},
                     {}});
    } else if (*kind == DatasetName::property) {
        auto notifier = locatedOrNone<PropertyLayerVisibilityNotifier>();
        if (notifier == nullptr) {
            return;
        }
        // The lambdas share ownership of the map, which keeps it alive until the timer fires. The
        // PropertyCubit is looked up only at that moment.
        switchLayer(
            layer, currentZoom,
            {map->isPropertyLayerActive(), [map](bool on) { map->setPropertyLayerActive(on); },
             std::move(notifier), [map] { map->reloadMapData(); },
             [] {
                 if (auto properties = locatedOrNone<PropertyCubit>()) {
                     properties->hidePropertyLayer();
                 }
             }});
    }
}

}  // namespace tarnwell
