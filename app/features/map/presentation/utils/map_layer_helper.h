#pragma once

#include <QCoroTask>
#include <cstdint>
#include <memory>

namespace tarnwell {

class ILayerSelectionService;
class LayerSelectionCubit;
class LayerSelectionModel;

// The visibility of the main map's job and property layers, which the application switches
// itself, and the process-wide flags of whether the user has them switched on. The flags are
// also written by the layer panel, the ad-hoc job flow and the job page's map action.
class MapLayerHelper {
public:
    // Zoom used while the main map has kept none.
    static constexpr double kDefaultZoom = 16;

    // The Job layer is switched on (elsewhere also called isJobLayerVisible).
    static inline bool jobLayerActive = false;
    // The Property layer is switched on.
    static inline bool propertyLayerActive = false;

    // Sets the job layer's and then the property layer's notifier and flag from the user's
    // stored choices of the layers named "Job" and "Property" and the main map's last zoom. A
    // layer without a stored choice keeps its notifier and flag. Both notifiers tell their
    // listeners even when nothing changed. A lookup that fails fails the task, changing only
    // what was set before it.
    // Note: a switchJobLayerOn while the job layer's choice is read, or whose store has not yet
    // landed, has the last word: the choice read then is older than the switch and is dropped.
    [[nodiscard]] static QCoro::Task<void> setMapLayerVisibility();

    // Turns the job layer on while the flag says it is off: stores the "Job" layer as selected
    // (not waited for), shows the job markers and sets the flag. Nothing while the flag is set.
    static void switchJobLayerOn(const std::shared_ptr<LayerSelectionCubit>& layerSelection);

    // For tests: flags off and the service forgotten, so the next call takes the locator's.
    static void reset();

private:
    [[nodiscard]] static QCoro::Task<void> setJobLayerVisibility();
    [[nodiscard]] static QCoro::Task<void> storeJobLayerOn(
        std::shared_ptr<LayerSelectionCubit> layerSelection);
    [[nodiscard]] static QCoro::Task<void> setPropertyLayerVisibility();
    [[nodiscard]] static QCoro::Task<std::shared_ptr<const LayerSelectionModel>> selectionOf(
        const char* layerName);
    static double currentZoom();

    // Counts the switches on, and the stores of them not yet landed.
    static inline std::uint64_t jobLayerSwitches_ = 0;
    static inline int jobLayerStoresInFlight_ = 0;
    // Taken from the service locator on first use and kept.
    static inline std::shared_ptr<ILayerSelectionService> layerSelectionService_;
};

}  // namespace tarnwell
