/*
 * Draws one geometry group of the health-and-safety records and carries out what a tap or a
 * deselection means for the camera and the details page. The bloc sends only a status;
 * statusChanged compares it with the last one, rebuilds the shapes from the service's list where
 * needed, and then reacts. The shapes go into three child layers, of which the one chosen by the
 * group is painted. Several instances share one bloc and one service, so the page is opened under
 * a claim that only one of them gets.
 */
#include "health_and_safety_layer_widget.h"

#include <algorithm>

#include "core/domain/models/map_geometry/map_line.h"
#include "core/domain/models/map_geometry/map_point.h"
#include "core/domain/models/map_geometry/map_polygon.h"
#include "core/domain/models/map_geometry/map_ring_points.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/widgets/details_widget/health_and_safety_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/details_widget/property_details_widget_state_manager.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/figma/i_close_button.h"
#include "core/utils/service_locator.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/health_and_safety/presentation/widgets/health_and_safety_details_root_container.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/features/layers/presentation/bloc/health_and_safety_bloc.h"
#include "features/map/presentation/utils/selection_camera.h"
#include "features/map/presentation/widgets/details/map_details_page_opener.h"
#include "features/property/presentation/cubit/property_cubit.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"

namespace tarnwell {

namespace {

using HealthAndSafetyItems = std::vector<HealthAndSafetyMapViewModel>;

// Statuses that rebuild the shapes. The others, such as loading or failure, leave the last drawing
// in place, so the map does not go blank while a load waits.
bool isHealthAndSafetyDrawnStatus(HealthAndSafetyStatus status) {
    return status == HealthAndSafetyStatus::onMapLoadedSuccess
           || status == HealthAndSafetyStatus::onTapLoadedSuccess
           || status == HealthAndSafetyStatus::onItemDeselected;
}

// onMapLoadedSuccess is left out, so a finished load redraws without ending the follow mode or
// touching a page.
bool isHealthAndSafetyReactingStatus(HealthAndSafetyStatus status) {
    return status == HealthAndSafetyStatus::onTapLoadedSuccess
           || status == HealthAndSafetyStatus::onItemDeselected
           || status == HealthAndSafetyStatus::onTapObjectNotFound
           || status == HealthAndSafetyStatus::failure;
}

bool groupHolds(const std::vector<GeometryType>& group, GeometryType type) {
    return std::ranges::find(group, type) != group.end();
}

// The one page type that both ways of closing ask for: the page's own close button and a
// deselection.
RootContainerType healthAndSafetyPageType() {
    return RootContainerType::of<HealthAndSafetyDetailsRootContainer>();
}

// Null when the type is not registered, so the callers can treat a missing manager like a page
// that is not shown.
template <typename T>
std::shared_ptr<T> healthAndSafetyLayerLocated() {
    return sl().isRegistered<T>() ? sl().get<T>() : nullptr;
}

double healthAndSafetyBorderOf(const HealthAndSafetyMapViewModel& item) {
    return item.selected ? HealthAndSafetyLayerWidget::kSelectedBorderWidth
                         : HealthAndSafetyLayerWidget::kBorderWidth;
}

}  // namespace

// The three groups are built at their first use and live until the program ends, so the returned
// references stay valid.
const std::vector<GeometryType>& HealthAndSafetyLayerWidget::pointsGroup() {
    static const std::vector<GeometryType> group{GeometryType::point, GeometryType::multipoint};
    return group;
}

const std::vector<GeometryType>& HealthAndSafetyLayerWidget::polygonsGroup() {
    static const std::vector<GeometryType> group{GeometryType::multipolygon, GeometryType::polygon};
    return group;
}

const std::vector<GeometryType>& HealthAndSafetyLayerWidget::linesGroup() {
    static const std::vector<GeometryType> group{GeometryType::linestring,
                                                 GeometryType::multilinestring};
    return group;
}

// Members are initialised in the order of their declaration: group_ has to stay before kind_, and
// bloc_ before previousStatus_, because the later one reads the earlier. The status found here
// counts as already handled, so a layer made after a selection draws it but does not open its page
// again.
HealthAndSafetyLayerWidget::HealthAndSafetyLayerWidget(
    mapview::AnimatedMapController* mapController, std::shared_ptr<IDetailsWidget> detailsWidget,
    std::vector<GeometryType> geometryGroup, Collaborators collaborators, QObject* parent)
    : MapLayer(parent),
      mapController_(mapController),
      detailsWidget_(std::move(detailsWidget)),
      group_(std::move(geometryGroup)),
      kind_(layerKindOf(group_)),
      bloc_(std::move(collaborators.bloc)),
      locationCubit_(std::move(collaborators.locationCubit)),
      propertyCubit_(std::move(collaborators.propertyCubit)),
      service_(collaborators.service ? std::move(collaborators.service)
                                     : sl().get<HealthAndSafetyBusinessDataService>()),
      icon_(mapview::MarkerLook::svg(AppAssets::path(kIcon))),
      selectedIcon_(mapview::MarkerLook::svg(AppAssets::path(kSelectedIcon))),
      previousStatus_(bloc_->state().status) {
    connect(&drawnLayer(), &MapLayer::repaintRequested, this, &MapLayer::requestRepaint);
    connect(bloc_.get(), &StateHolderBase::stateChanged, this,
            &HealthAndSafetyLayerWidget::statusChanged);
    // The first drawing waits for no status: it shows what the service already holds.
    redraw();
}

HealthAndSafetyLayerWidget::~HealthAndSafetyLayerWidget() = default;

// The first match decides for a mixed group: point with polygon gives markers. An empty group
// falls through to polylines.
HealthAndSafetyLayerWidget::LayerKind HealthAndSafetyLayerWidget::layerKindOf(
    const std::vector<GeometryType>& group) {
    if (groupHolds(group, GeometryType::point) || groupHolds(group, GeometryType::multipoint)) {
        return LayerKind::markers;
    }
    if (groupHolds(group, GeometryType::polygon) || groupHolds(group, GeometryType::multipolygon)) {
        return LayerKind::polygons;
    }
    return LayerKind::polylines;
}

// Two polygons make a multipolygon, and so does an empty list of them. A point without a list
// counts as a single point. A shape of no known class ends as a multilinestring, for which redraw
// then finds no matching cast and draws nothing.
GeometryType HealthAndSafetyLayerWidget::derivedTypeOf(const MapGeometry& geometry) {
    if (const auto* polygon = dynamic_cast<const MapPolygon*>(&geometry)) {
        return polygon->polygons().size() == 1 ? GeometryType::polygon : GeometryType::multipolygon;
    }
    if (const auto* point = dynamic_cast<const MapPoint*>(&geometry)) {
        return !point->points() || point->points()->size() == 1 ? GeometryType::point
                                                                : GeometryType::multipoint;
    }
    const auto* line = dynamic_cast<const MapLine*>(&geometry);
    return line != nullptr && line->lines().size() == 1 ? GeometryType::linestring
                                                        : GeometryType::multilinestring;
}

void HealthAndSafetyLayerWidget::setDetailsWidget(std::shared_ptr<IDetailsWidget> detailsWidget) {
    detailsWidget_ = std::move(detailsWidget);
}

bool HealthAndSafetyLayerWidget::isInGroup(const MapGeometry& geometry) const {
    return groupHolds(group_, derivedTypeOf(geometry));
}

// Painting, pixel ratio changes and repaint requests all go through this child. The kind is set
// once at construction, so the connection made there stays with the right layer.
mapview::MapLayer& HealthAndSafetyLayerWidget::drawnLayer() {
    switch (kind_) {
        case LayerKind::markers:
            return markers_;
        case LayerKind::polygons:
            return polygons_;
        case LayerKind::polylines:
            break;
    }
    return polylines_;
}

// Builds complete new lists and then swaps them in. The shared pointer keeps the service's list
// alive during the loop; it must not be null, while an empty list clears the drawing.
void HealthAndSafetyLayerWidget::redraw() {
    const std::shared_ptr<const HealthAndSafetyItems> items = service_->items();
    std::vector<mapview::Marker> markers;
    std::vector<mapview::Polygon> polygons;
    std::vector<mapview::Polyline> polylines;
    const QColor colour = QColor::fromRgba(kColour);
    for (const HealthAndSafetyMapViewModel& item : *items) {
        // A record without a geometry has nothing to draw, and this test has to come before the
        // dereference.
        if (item.geometry == nullptr || !isInGroup(*item.geometry)) {
            continue;
        }
        if (const auto* point = dynamic_cast<const MapPoint*>(item.geometry.get())) {
            // A point without a list stands for itself and is wrapped in a list of one, so both
            // cases share the loop. A list of three points gives three markers, all with the same
            // picture.
            const std::vector<MapPoint> ownPoint{*point};
            for (const MapPoint& each : point->points() ? *point->points() : ownPoint) {
                markers.push_back(mapview::Marker{.position = {each.latitude(), each.longitude()},
                                                  .size = {kMarkerSide, kMarkerSide},
                                                  .anchor = mapview::MarkerAnchor::Center,
                                                  .upright = true,
                                                  .look = item.selected ? selectedIcon_ : icon_});
            }
        } else if (const auto* area = dynamic_cast<const MapPolygon*>(item.geometry.get())) {
            // Each ring set becomes a drawn polygon with its own holes, so a multipolygon of two
            // gives two outlines.
            for (const MapPolygonRing& ringSet : area->polygons()) {
                mapview::Polygon polygon{.outer = MapRingPoints::of(ringSet.outer()),
                                         .fill = std::nullopt,
                                         .borderWidth = healthAndSafetyBorderOf(item),
                                         .borderColor = colour};
                for (const MapPolygonRing::Ring& hole : ringSet.holes()) {
                    polygon.holes.push_back(MapRingPoints::of(hole));
                }
                polygons.push_back(std::move(polygon));
            }
        } else if (const auto* line = dynamic_cast<const MapLine*>(item.geometry.get())) {
            // Each part becomes its own polyline; in a single one, a stroke would join the end of
            // one part to the start of the next.
            for (const std::vector<MapLineSegment>& part : line->lines()) {
                mapview::Polyline polyline{.style = {.width = kLineWidth,
                                                     .color = colour,
                                                     .borderWidth = healthAndSafetyBorderOf(item),
                                                     .borderColor = colour}};
                // Points are appended as they come, with no search for duplicates: segments A to B
                // and B to C give A, B, B, C.
                for (const MapLineSegment& segment : part) {
                    for (const MapPoint& end : segment.points()) {
                        polyline.points.push_back({end.latitude(), end.longitude()});
                    }
                }
                polylines.push_back(std::move(polyline));
            }
        }
    }
    // Each child replaces its whole list, so records that have left the service's list leave the
    // map too.
    markers_.setMarkers(std::move(markers));
    polygons_.setPolygons(std::move(polygons));
    polylines_.setPolylines(std::move(polylines));
    requestRepaint();
}

void HealthAndSafetyLayerWidget::statusChanged() {
    const HealthAndSafetyStatus status = bloc_->state().status;
    if (status == previousStatus_) {
        return;
    }
    // Stored before the work below, so that a status change set off by a reaction is compared with
    // this status and not with an older one.
    previousStatus_ = status;
    // Redrawing comes first, so the selected look is in the lists before the camera moves and the
    // page opens.
    if (isHealthAndSafetyDrawnStatus(status)) {
        redraw();
    }
    if (isHealthAndSafetyReactingStatus(status)) {
        react(status);
    }
}

void HealthAndSafetyLayerWidget::react(HealthAndSafetyStatus status) {
    // A location layer that is still following would keep aligning the map to the device and work
    // against the camera fit below.
    locationCubit_->unfollowUserLocation();
    switch (status) {
        case HealthAndSafetyStatus::onTapLoadedSuccess:
            onTapLoadedSuccess();
            break;
        case HealthAndSafetyStatus::onItemDeselected:
            onItemDeselected();
            break;
        case HealthAndSafetyStatus::onTapObjectNotFound:
            onTapObjectNotFound();
            break;
        default:
            // A failure, of a tap or of a load while panning, keeps the camera and the pages.
            break;
    }
}

void HealthAndSafetyLayerWidget::onTapLoadedSuccess() {
    // Without an extent the camera stays where it is, but the page can still open. The claim
    // covers the page only, so the fit runs in each instance.
    if (const std::optional<GeometryExtent> extent = service_->getSelectionExtent()) {
        SelectionCamera::fitThenReload(this, mapController_, extent->toBounds(), locationCubit_);
    }
    openSelectedPage();
}

// The claim stands last in the test because it uses the selection up. An instance without a view,
// a host or a selected record returns before it and leaves the page to the next instance.
void HealthAndSafetyLayerWidget::openSelectedPage() {
    mapview::MapView* view = context();
    // Each instance reacts; the first that can opens the page for all three.
    if (view == nullptr || detailsWidget_ == nullptr || !service_->selectedItem()
        || !bloc_->claimSelectionPage(bloc_->selectionCount())) {
        return;
    }
    // Done only after the claim; an instance that cleared the stack without it would remove the
    // page another one has just opened.
    IDetailsWidget::clearAllRootContainerStack();
    auto page = std::make_shared<HealthAndSafetyDetailsRootContainer>(*service_->selectedItem());
    const ICloseButton::OnPressed closePage =
        ICloseButton::closingWithTypeChecking(detailsWidget_, healthAndSafetyPageType());
    // The callback may run after the map screen has let its holders go. Weak pointers neither keep
    // them alive nor dangle: a holder that is gone, or a property holder that was left out, is
    // skipped.
    const std::weak_ptr<PropertyCubit> property = propertyCubit_;
    const std::weak_ptr<HealthAndSafetyBloc> bloc = bloc_;
    MapDetailsPageOpener::open(
        detailsWidget_, std::move(page),
        [closePage, property, bloc](QWidget* button) {
            closePage(button);
            if (const std::shared_ptr<PropertyCubit> holder = property.lock()) {
                holder->deselectPropertyOnDetailsWidgetClose();
            }
            // The event leads to onItemDeselected, whose handler returns early if the page's
            // manager is inactive by then.
            if (const std::shared_ptr<HealthAndSafetyBloc> holder = bloc.lock()) {
                holder->add(HealthAndSafetyDeselectItemEvent{});
            }
        },
        view);
}

// A deselection can come from the page's close button or from elsewhere through the bloc. If the
// page's manager is missing or inactive, there is nothing left to close.
void HealthAndSafetyLayerWidget::onItemDeselected() {
    const auto page = healthAndSafetyLayerLocated<HealthAndSafetyDetailsWidgetStateManager>();
    if (page == nullptr || page->isDetailsWidgetInactive()) {
        return;
    }
    const auto property = healthAndSafetyLayerLocated<PropertyDetailsWidgetStateManager>();
    // The property is deselected only while its own details are active too, and before the page is
    // closed.
    if (property != nullptr && !property->isDetailsWidgetInactive() && propertyCubit_ != nullptr) {
        propertyCubit_->deselectPropertyOnDetailsWidgetClose();
    }
    // The closing function is made and called on the spot, with the map view in the place of the
    // button.
    if (mapview::MapView* view = context(); view != nullptr && detailsWidget_ != nullptr) {
        ICloseButton::closingWithTypeChecking(detailsWidget_, healthAndSafetyPageType())(view);
    }
}

// Only a drawer can collapse: with another kind of host, or none, the cast gives null and the miss
// changes no page. The selected record is not deselected here.
void HealthAndSafetyLayerWidget::onTapObjectNotFound() {
    const auto page = healthAndSafetyLayerLocated<HealthAndSafetyDetailsWidgetStateManager>();
    const auto drawer = std::dynamic_pointer_cast<DrawerWidget>(detailsWidget_);
    mapview::MapView* view = context();
    if (page != nullptr && page->isDrawerActive() && drawer != nullptr && view != nullptr) {
        drawer->collapsedDrawerDefault(view);
    }
}

// The controller pointer turns null when the controller is destroyed, so callers have to check the
// result each time.
mapview::MapView* HealthAndSafetyLayerWidget::context() const {
    return mapController_ != nullptr ? mapController_->view() : nullptr;
}

void HealthAndSafetyLayerWidget::paint(QPainter& painter, const mapview::MapCamera& camera) {
    drawnLayer().paint(painter, camera);
}

// The other two children are not painted, so they need not hear of the new ratio.
void HealthAndSafetyLayerWidget::devicePixelRatioChanged(qreal ratio) {
    drawnLayer().devicePixelRatioChanged(ratio);
}

}  // namespace tarnwell
