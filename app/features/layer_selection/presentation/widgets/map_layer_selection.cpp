/*
 * Keeps the Layers button at its place over the map and opens or closes the layer panel. A press
 * on the button reaches this class only as a cubit state: once the layers are loaded, stateChanged
 * asks the shared state manager whether the panel is inactive and either opens a new page with the
 * layers or closes the details. The same closing code serves the panel's own close button.
 */
#include "map_layer_selection.h"

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/details_widget/map_layer_selection_details_widget_state_manager.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/window/window_cubit.h"
#include "core/utils/service_locator.h"
#include "features/layer_selection/presentation/cubit/layer_selection_cubit.h"
#include "map_layer_selection_button.h"
#include "map_layer_selection_root_container.h"

namespace tarnwell {

// The button gets its own copy of the cubit pointer, as the original is moved into listenTo. With
// a null cubit the button does its own lookup at a press.
MapLayerSelection::MapLayerSelection(std::shared_ptr<IDetailsWidget> detailsWidget, QWidget* parent,
                                     std::shared_ptr<LayerSelectionCubit> cubit)
    : MapOverlay(parent),
      detailsWidget_(std::move(detailsWidget)),
      button_(new MapLayerSelectionButton(this, cubit)) {
    setObjectName(QStringLiteral("mapLayerSelection"));
    listenTo(std::move(cubit));
    place();
}

void MapLayerSelection::closeDetails(QWidget* context, const IDetailsWidget& detailsWidget) {
    DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
    // Every other host type is treated as a drawer. If no window cubit or drawer is found from the
    // context, only the state managers change.
    if (detailsWidget.detailsWidgetType() == DetailsWidgetType::window) {
        if (const std::shared_ptr<WindowCubit> windows = WindowCubit::find(context)) {
            windows->closeAllWindows();
        }
    } else if (const std::shared_ptr<DrawerBloc> drawer = DrawerBloc::find(context)) {
        drawer->add(DrawerEvent::CloseDrawerEvent);
    }
}

void MapLayerSelection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The check keeps a later show from connecting a second time; a lookup that found nothing is
    // tried again at the next show.
    if (cubit_ == nullptr) {
        listenTo(TopLevelBlocs::find<LayerSelectionCubit>(this));
    }
    place();
}

void MapLayerSelection::listenTo(std::shared_ptr<LayerSelectionCubit> cubit) {
    cubit_ = std::move(cubit);
    if (cubit_ != nullptr) {
        connect(cubit_.get(), &StateHolderBase::stateChanged, this,
                &MapLayerSelection::stateChanged);
    }
}

void MapLayerSelection::stateChanged() {
    const LayerSelectionState& state = cubit_->state();
    if (state.kind() != LayerSelectionState::Kind::dataReady) {
        return;
    }
    // The manager is asked instead of a flag kept here, so a close through the panel's own button
    // counts too.
    if (sl().get<MapLayerSelectionDetailsWidgetStateManager>()->isDetailsWidgetInactive()) {
        openPanel(state.layers());
    } else {
        closeDetails(this, *detailsWidget_);
    }
}

void MapLayerSelection::openPanel(LayerSelections layers) {
    auto page = std::make_shared<MapLayerSelectionRootContainer>(std::move(layers));
    // Weak, so that the close button does not keep the details host alive; once the host is gone,
    // the button does nothing.
    const std::weak_ptr<IDetailsWidget> host = detailsWidget_;
    auto* close = new DefaultCloseButton([host](QWidget* context) {
        if (const std::shared_ptr<IDetailsWidget> shown = host.lock()) {
            closeDetails(context, *shown);
        }
    });
    page->initRootContainer(this, close, detailsWidget_);
    runDetached(this, detailsWidget_->loadContent(page, this), [](bool) {});
}

void MapLayerSelection::place() {
    const QWidget* area = parentWidget();
    if (area == nullptr) {
        return;
    }
    // The overlay is only as large as the button. In a parent 1000 wide, a button 120 wide starts
    // at 1000 - 24 - 120 = 856.
    const int top = DeviceManager::isMobile(this) ? kMobileTopInset : kTabletTopInset;
    const QSize size = button_->size();
    setGeometry(area->width() - kSideInset - size.width(), top, size.width(), size.height());
    // Keeps the button above siblings that were stacked over it since the last placement.
    raise();
}

}  // namespace tarnwell
