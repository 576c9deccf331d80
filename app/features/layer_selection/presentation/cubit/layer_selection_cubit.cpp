/*
 * Drives the layer panel's states from the layer service and reports to analytics. A switch is
 * stored first, then the list is read again and emitted twice, with the analytics event in
 * between; switching the job layer on takes the same path.
 */
#include "layer_selection_cubit.h"

#include <algorithm>

#include "core/analytics/i_analytics_service.h"
#include "core/error/state_error.h"
#include "core/presentation/utils/detached_task.h"
#include "features/layer_selection/services/i_layer_selection_service.h"

namespace tarnwell {

LayerSelectionCubit::LayerSelectionCubit(std::shared_ptr<ILayerSelectionService> service,
                                         std::shared_ptr<IAnalyticsService> analytics)
    : StateHolder(LayerSelectionInitState(), Emission::SkipEqualAfterFirst),
      service_(std::move(service)),
      analytics_(std::move(analytics)) {
}

QCoro::Task<void> LayerSelectionCubit::getLayers() {
    emitState(LayerSelectionGettingDataState());
    LayerSelections layers = co_await service_->getLayers();
    emitState(LayerSelectionDataReadyState(std::move(layers)));
}

QCoro::Task<void> LayerSelectionCubit::logViewLayerSelection() {
    QString name = QStringLiteral("select_Layers");
    co_await analytics_->logEvent(std::move(name));
}

QCoro::Task<void> LayerSelectionCubit::toggleSelection(
    std::shared_ptr<const LayerSelectionModel> model) {
    co_await service_->toggleLayerSelection(model);
    // Read again after the store, so both states below carry the stored choice.
    const LayerSelections layers = co_await service_->getLayers();
    emitState(LayerSelectionGettingDataState(layers));
    // The model carries the new choice, so switching a layer off logs no event.
    if (model->isEditable() && model->isSelected()) {
        QString name = QStringLiteral("add_LayerFromLibrary");
        Json parameters{{"layer_name", cutLayerName(model->layerName())}};
        co_await analytics_->logEvent(std::move(name), std::move(parameters));
    }
    emitState(LayerSelectionSelectedState(layers));
}

QCoro::Task<void> LayerSelectionCubit::activeJobLayerSelection() {
    const LayerSelections layers = co_await service_->getLayers();
    // The built-in layer: a location type's layer may carry the same name.
    const auto job = std::ranges::find_if(layers, [](const auto& layer) {
        // Tests whether an id is present, not its value: a location type id of 0 still rules the
        // layer out.
        return layer->layerName().toLower() == QStringLiteral("job") && !layer->locationTypeId();
    });
    if (job == layers.end()) {
        throw StateError();
    }
    // Awaited, so that a caller that waits knows the choice is stored.
    co_await toggleSelection((*job)->copyWith(true));
}

QString LayerSelectionCubit::cutLayerName(const QString& name) {
    if (name.size() <= kLayerNameLimit) {
        return name;
    }
    // Index 99 is the last unit that would be kept. If a surrogate pair starts there, 99 units
    // remain, otherwise 100; a name of exactly 100 has already been returned whole.
    const qsizetype kept =
        name.at(kLayerNameLimit - 1).isHighSurrogate() ? kLayerNameLimit - 1 : kLayerNameLimit;
    return name.left(kept);
}

}  // namespace tarnwell
