#pragma once

#include <QCoroTask>
#include <memory>

#include "core/presentation/state/state_holder.h"
#include "layer_selection_state.h"

namespace tarnwell {

class IAnalyticsService;
class ILayerSelectionService;

// The layer panel's state holder: one for the run, shared by the map and the panel. A state
// equal to the current one is dropped once the holder has emitted. Every step of an operation
// is awaited; a failing step ends it with its error and leaves the last state emitted.
class LayerSelectionCubit : public StateHolder<LayerSelectionState> {
public:
    static constexpr qsizetype kLayerNameLimit = 100;

    LayerSelectionCubit(std::shared_ptr<ILayerSelectionService> service,
                        std::shared_ptr<IAnalyticsService> analytics);

    // "Get Data" without layers, then "Data Ready" with the user's layers.
    [[nodiscard]] QCoro::Task<void> getLayers();
    // Logs "select_Layers".
    [[nodiscard]] QCoro::Task<void> logViewLayerSelection();
    // Stores the model's choice, then "Get Data" with the reloaded layers, "add_LayerFromLibrary"
    // when an editable layer was switched on, and "layerSelected" with the same layers.
    [[nodiscard]] QCoro::Task<void> toggleSelection(
        std::shared_ptr<const LayerSelectionModel> model);
    // Starts switching the built-in "Job" layer on (found ignoring case) without waiting for it,
    // also when it is on already; its errors are logged. Throws StateError "No element" when the
    // user has no such layer. Callers start it without waiting too, so its error is logged.
    [[nodiscard]] QCoro::Task<void> activeJobLayerSelection();

    // The name as the analytics event carries it: its first 100 UTF-16 units, one fewer rather
    // than half a surrogate pair.
    static QString cutLayerName(const QString& name);

private:
    std::shared_ptr<ILayerSelectionService> service_;
    std::shared_ptr<IAnalyticsService> analytics_;
};

}  // namespace tarnwell
