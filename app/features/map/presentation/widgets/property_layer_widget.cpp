/*
 * Draws property outlines and answers changes of the property holder. Each state takes up to two
 * paths: redraw() rebuilds the polygons from the view model, and react() moves the camera and
 * opens or closes pages. The view model's list and selection are shared by both paths, while
 * drawnState_ remembers the last state that concerned the drawing. Visibility runs in a loop of
 * its own, in which applyZoomRule() sets the notifier and the notifier's change triggers redraw().
 */
#include "property_layer_widget.h"

#include <QTimer>

#include "core/domain/models/map_geometry/map_ring_points.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/details_widget/map_layer_selection_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/property_details_widget_state_manager.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/utils/service_locator.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/form/services/i_form_service.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/presentation/utils/map_layer_helper.h"
#include "features/map/presentation/utils/selection_camera.h"
#include "features/map/presentation/widgets/details/map_details_page_opener.h"
#include "features/map/presentation/widgets/details/map_details_placeholder_page_factory.h"
#include "features/property/presentation/cubit/property_cubit.h"
#include "features/property/presentation/notifier/property_layer_visibility_notifier.h"
#include "features/property/presentation/view_model/property_layer_view_model.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"

namespace tarnwell {

namespace {

using PropertyStateKind = PropertyState::Kind;

// Together with isReactingState() this sorts the states: dataReady only draws, onTapNotFound only
// reacts, and selected and deselected do both.
bool isDrawnState(PropertyStateKind kind) {
    return kind == PropertyStateKind::dataReady || kind == PropertyStateKind::selected
           || kind == PropertyStateKind::deselected;
}

bool isReactingState(PropertyStateKind kind) {
    return kind == PropertyStateKind::selected || kind == PropertyStateKind::onTapNotFound
           || kind == PropertyStateKind::deselected;
}

// One property can give several polygons: with two ring sets, one of them holding a hole, it
// yields two polygons, and both are filled when it is selected. A null selection leaves them all
// unfilled.
std::vector<mapview::Polygon> propertyPolygonsOf(const std::vector<PropertyModel>& properties,
                                                 const PropertyModel* selected) {
    const QColor outline = QColor::fromRgba(PropertyLayerWidget::kOutlineColour);
    QColor fill = outline;
    fill.setAlpha(PropertyLayerWidget::kSelectedFillAlpha);
    std::vector<mapview::Polygon> polygons;
    for (const PropertyModel& property : properties) {
        // Ids are compared instead of addresses, so the selection may be a different object from
        // the list's entry.
        const bool isSelected = selected != nullptr && selected->id() == property.id();
        for (const MapPolygonRing& ringSet : property.geometry().polygons()) {
            mapview::Polygon polygon{
                .outer = MapRingPoints::of(ringSet.outer()),
                .fill = isSelected ? std::optional<QColor>(fill) : std::nullopt,
                .borderWidth = PropertyLayerWidget::kOutlineWidth,
                .borderColor = outline};
            for (const MapPolygonRing::Ring& hole : ringSet.holes()) {
                polygon.holes.push_back(MapRingPoints::of(hole));
            }
            polygons.push_back(std::move(polygon));
        }
    }
    return polygons;
}

// The local pointer keeps the form service alive across the await.
QCoro::Task<bool> registeredAdhocJobPermission() {
    const std::shared_ptr<IFormService> forms = sl().get<IFormService>();
    co_return co_await forms->canCreateAdhocJob();
}

// Gives null for a type that is not registered, so callers check the result before use.
template <typename T>
std::shared_ptr<T> propertyLayerLocated() {
    return sl().isRegistered<T>() ? sl().get<T>() : nullptr;
}

}  // namespace

// The property holder must be set, since its state is read here. That first read matters because
// the signal reports later changes only: a holder that is already dataReady gets its properties
// drawn by the redraw() below.
PropertyLayerWidget::PropertyLayerWidget(std::shared_ptr<IDetailsWidget> detailsWidget,
                                         mapview::AnimatedMapController* mapController,
                                         std::shared_ptr<PropertyLayerViewModel> viewModel,
                                         Collaborators collaborators, QObject* parent)
    : MapLayer(parent),
      detailsWidget_(std::move(detailsWidget)),
      mapController_(mapController),
      viewModel_(std::move(viewModel)),
      propertyCubit_(std::move(collaborators.propertyCubit)),
      locationCubit_(std::move(collaborators.locationCubit)),
      mapState_(collaborators.mapState ? std::move(collaborators.mapState)
                                       : sl().get<MapDetailsStateNotifier>()),
      canCreateAdhocJob_(collaborators.canCreateAdhocJob
                             ? std::move(collaborators.canCreateAdhocJob)
                             : AdhocJobPermission(&registeredAdhocJobPermission)),
      pages_(collaborators.pages ? std::move(collaborators.pages)
                                 : MapDetailsPlaceholderPageFactory::registeredOrDefault()),
      visibility_(sl().get<PropertyLayerVisibilityNotifier>()),
      detailsState_(sl().get<PropertyDetailsWidgetStateManager>()),
      drawnState_(propertyCubit_->state()) {
    connect(&polygons_, &MapLayer::repaintRequested, this, &MapLayer::requestRepaint);
    connect(visibility_.get(), &LayerVisibilityNotifier::changed, this,
            &PropertyLayerWidget::redraw);
    connect(mapState_.get(), &MapDetailsStateNotifier::changed, this,
            &PropertyLayerWidget::applyZoomRule);
    connect(propertyCubit_.get(), &StateHolderBase::stateChanged, this,
            &PropertyLayerWidget::propertyStateChanged);
    // A change of visibility is only queued here, so the redraw below still uses the present one
    // and the notifier triggers another later.
    applyZoomRule();
    redraw();
}

PropertyLayerWidget::~PropertyLayerWidget() = default;

// A page still waiting for the permission answer opens in the new host, because openPage() reads
// the member at that moment.
void PropertyLayerWidget::setDetailsWidget(std::shared_ptr<IDetailsWidget> detailsWidget) {
    detailsWidget_ = std::move(detailsWidget);
}

// The zoom reported by the map wins, then the stored one, then the fallback.
double PropertyLayerWidget::currentZoom() const {
    if (const std::optional<double>& zoom = mapState_->lastZoom()) {
        return *zoom;
    }
    return SharedPreferences::instance()
        .getDouble(RegistrationLocalStorage::kZoom)
        .value_or(kFallbackZoom);
}

void PropertyLayerWidget::applyZoomRule() {
    // With the flag off, zooming leaves the visibility as it is.
    if (!MapLayerHelper::propertyLayerActive) {
        return;
    }
    const double zoom = currentZoom();
    // The limit itself counts as visible: with a level of 14, zoom 14.0 shows the layer and 13.9
    // hides it.
    const bool shouldShow = zoom >= visibility_->zoomLevel();
    if (shouldShow == visibility_->isVisible()) {
        return;
    }
    // Never during a drawing: the notification redraws the whole layer.
    QTimer::singleShot(0, this, [visibility = visibility_, shouldShow] {
        // Several zoom changes can queue up before the first timer fires. Checking again lets the
        // later ones pass without setting the same value twice.
        if (visibility->isVisible() != shouldShow) {
            visibility->setVisible(shouldShow);
        }
    });
}

void PropertyLayerWidget::propertyStateChanged() {
    // This is a copy because react() can call back into the holder, whose state may then no longer
    // be the one handled here.
    const PropertyState state = propertyCubit_->state();
    // A state that is not drawn leaves drawnState_ alone, so a tap that found nothing does not
    // disturb the drawing.
    if (isDrawnState(state.kind())) {
        drawnState_ = state;
        redraw();
    }
    if (isReactingState(state.kind())) {
        react(state);
    }
}

void PropertyLayerWidget::redraw() {
    // Only dataReady replaces the list. After a selection or deselection the earlier properties
    // are drawn again, with just the highlight changed.
    if (drawnState_.kind() == PropertyStateKind::dataReady) {
        viewModel_->properties = drawnState_.properties();
    }
    const PropertyModel* selected = viewModel_->selection();
    // Hiding empties the polygons but keeps the view model's list, so showing the layer again
    // needs no new load.
    polygons_.setPolygons(visibility_->isVisible()
                              ? propertyPolygonsOf(viewModel_->properties, selected)
                              : std::vector<mapview::Polygon>());
    requestRepaint();
}

// The view model's selection decides the path before the state's kind does. While something is
// selected, all three reacting kinds fit the camera to it, even a tap that found nothing.
void PropertyLayerWidget::react(const PropertyState& state) {
    if (viewModel_->selection() == nullptr) {
        reactWithoutSelection();
        return;
    }
    // A copy is needed because the page opens only after the permission answer, when the view
    // model may hold another selection or none.
    const PropertyModel selected = *viewModel_->selection();
    // Following ends before the fit, so the two do not both steer the camera.
    locationCubit_->unfollowUserLocation();
    SelectionCamera::fitThenReload(this, mapController_, selected.geometry().extent().toBounds(),
                                   locationCubit_);
    if (state.kind() == PropertyStateKind::selected) {
        if (const auto drawerHeight = propertyLayerLocated<DrawerHeightNotifier>()) {
            drawerHeight->resetDrawerHeight();
        }
        // The old pages are cleared at once, while the new one waits for the permission answer.
        IDetailsWidget::clearAllRootContainerStack();
        runDetached(this, canCreateAdhocJob_(), [this, selected](bool canCreateAdhocJob) {
            openPage(selected, canCreateAdhocJob);
        });
        return;
    }
    // Here the state is onTapNotFound or deselected with a selection still held. Only the first
    // collapses the host, and only if that is a drawer, the map has a view and the details are
    // active.
    const auto drawer = std::dynamic_pointer_cast<DrawerWidget>(detailsWidget_);
    if (state.kind() == PropertyStateKind::onTapNotFound && drawer != nullptr
        && context() != nullptr && !detailsState_->isDetailsWidgetInactive()) {
        drawer->collapsedDrawerDefault(context());
    }
}

// The layer panel takes precedence: while it is active, at most the drawer collapses and the
// property details are left alone. The return comes even when there is no drawer or view to
// collapse.
void PropertyLayerWidget::reactWithoutSelection() {
    mapview::MapView* view = context();
    const auto layerPanel = propertyLayerLocated<MapLayerSelectionDetailsWidgetStateManager>();
    if (layerPanel != nullptr && layerPanel->isDrawerActive()) {
        if (const auto drawer = std::dynamic_pointer_cast<DrawerWidget>(detailsWidget_);
            drawer != nullptr && view != nullptr) {
            drawer->collapsedDrawerDefault(view);
        }
        return;
    }
    if (detailsState_->isDetailsWidgetInactive()) {
        return;
    }
    // The holder is told first and regardless of the view, so the selection state does not depend
    // on whether a page can be closed.
    propertyCubit_->deselectPropertyOnDetailsWidgetClose();
    if (view != nullptr && detailsWidget_ != nullptr) {
        // The factory returns a close handler, which is called on the spot with the view in place
        // of a pressed button.
        ICloseButton::closingWithTypeChecking(detailsWidget_,
                                              pages_->pageType(MapDetailsKind::property))(view);
    }
}

void PropertyLayerWidget::openPage(PropertyModel property, bool canCreateAdhocJob) {
    // The handler is made from the host the page opens in and is tied to the property page type.
    const ICloseButton::OnPressed closePage = ICloseButton::closingWithTypeChecking(
        detailsWidget_, pages_->pageType(MapDetailsKind::property));
    // The weak pointer keeps the page's button from holding the property holder alive. If the
    // holder has gone by the time of the press, the page still closes and the deselection is
    // skipped.
    const std::weak_ptr<PropertyCubit> cubit = propertyCubit_;
    MapDetailsPageOpener::open(
        detailsWidget_, pages_->makePropertyPage(property, canCreateAdhocJob),
        [closePage, cubit](QWidget* button) {
            closePage(button);
            if (const std::shared_ptr<PropertyCubit> holder = cubit.lock()) {
                holder->deselectPropertyOnDetailsWidgetClose();
            }
        },
        context());
}

// Null without a controller, so reactions that need a view test the result first.
mapview::MapView* PropertyLayerWidget::context() const {
    return mapController_ != nullptr ? mapController_->view() : nullptr;
}

// Visibility needs no test here, since redraw() leaves no polygons while the layer is hidden.
void PropertyLayerWidget::paint(QPainter& painter, const mapview::MapCamera& camera) {
    polygons_.paint(painter, camera);
}

void PropertyLayerWidget::devicePixelRatioChanged(qreal ratio) {
    polygons_.devicePixelRatioChanged(ratio);
}

}  // namespace tarnwell
