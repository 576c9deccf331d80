#pragma once

#include <QPointer>
#include <QRgb>
#include <QString>
#include <memory>
#include <vector>

#include "core/domain/models/geometry_type.h"
#include "features/map/features/layers/presentation/bloc/health_and_safety_state.h"
#include "mapview/map_layer.h"
#include "mapview/marker_layer.h"
#include "mapview/marker_look.h"
#include "mapview/polygon_layer.h"
#include "mapview/polyline_layer.h"

namespace tarnwell {

class HealthAndSafetyBloc;
class HealthAndSafetyBusinessDataService;
class IDetailsWidget;
class LocationCubit;
class MapGeometry;
class PropertyCubit;

namespace mapview {
class AnimatedMapController;
class MapView;
}  // namespace mapview

// One geometry group of the main map's health-and-safety records: the map screen stacks three,
// points, then polygons, then lines. Each draws the records of the dataset service's drawn list
// whose shape belongs to its group, in list order, at every zoom:
// 60 × 60 upright markers (one per point, the selected picture for a selected record), or
// outlines and lines in crimson, twice as wide for a selected record.
//
// It draws at its construction and again when the holder reaches onMapLoadedSuccess,
// onTapLoadedSuccess or onItemDeselected. Every reaction first ends the follow mode. A selection
// fits the camera to the selected record (never zooming in) and opens its page, once for all
// three instances; a deselection closes that page; a miss collapses the drawer that shows it.
// A failure does nothing more: the record selected long ago is not brought back.
class HealthAndSafetyLayerWidget : public mapview::MapLayer {
    Q_OBJECT

public:
    enum class LayerKind { markers, polygons, polylines };

    static constexpr double kMarkerSide = 60;
    static constexpr QRgb kColour = 0xFFE60060;
    static constexpr double kLineWidth = 1;
    static constexpr double kSelectedBorderWidth = 2;
    static constexpr double kBorderWidth = 1;
    static inline const QString kIcon =
        QStringLiteral("assets/icons/health_and_safety_map_icon.svg");
    static inline const QString kSelectedIcon =
        QStringLiteral("assets/icons/selected_health_and_safety_map_icon.svg");

    // The map screen's three groups, in the order of its stack.
    static const std::vector<GeometryType>& pointsGroup();
    static const std::vector<GeometryType>& polygonsGroup();
    static const std::vector<GeometryType>& linesGroup();

    struct Collaborators {
        std::shared_ptr<HealthAndSafetyBloc> bloc;
        std::shared_ptr<LocationCubit> locationCubit;
        // When left out, no property is deselected.
        std::shared_ptr<PropertyCubit> propertyCubit;
        // The locator's when left out.
        std::shared_ptr<HealthAndSafetyBusinessDataService> service;
    };

    // The controller is the map screen's and may go first; the bloc and the follow holder may
    // not be null.
    HealthAndSafetyLayerWidget(mapview::AnimatedMapController* mapController,
                               std::shared_ptr<IDetailsWidget> detailsWidget,
                               std::vector<GeometryType> geometryGroup, Collaborators collaborators,
                               QObject* parent = nullptr);
    ~HealthAndSafetyLayerWidget() override;

    // The kind of layer a group draws into: markers for any point kind, else polygons for any
    // polygon kind, else polylines.
    static LayerKind layerKindOf(const std::vector<GeometryType>& group);
    // The kind a shape counts as: one polygon, point or line, or the multi kind otherwise.
    static GeometryType derivedTypeOf(const MapGeometry& geometry);

    LayerKind layerKind() const { return kind_; }
    const std::vector<GeometryType>& geometryGroup() const { return group_; }
    const std::shared_ptr<IDetailsWidget>& detailsWidget() const { return detailsWidget_; }
    // The host a screen that turned shows its pages in; later selections open there.
    void setDetailsWidget(std::shared_ptr<IDetailsWidget> detailsWidget);

    const mapview::MarkerLayer& markerLayer() const { return markers_; }
    const mapview::PolygonLayer& polygonLayer() const { return polygons_; }
    const mapview::PolylineLayer& polylineLayer() const { return polylines_; }
    const std::shared_ptr<const mapview::MarkerLook>& icon() const { return icon_; }
    const std::shared_ptr<const mapview::MarkerLook>& selectedIcon() const { return selectedIcon_; }

    void paint(QPainter& painter, const mapview::MapCamera& camera) override;
    void devicePixelRatioChanged(qreal ratio) override;

private:
    void statusChanged();
    void redraw();
    void react(HealthAndSafetyStatus status);
    void onTapLoadedSuccess();
    void onItemDeselected();
    void onTapObjectNotFound();
    void openSelectedPage();
    bool isInGroup(const MapGeometry& geometry) const;
    mapview::MapLayer& drawnLayer();
    mapview::MapView* context() const;

    QPointer<mapview::AnimatedMapController> mapController_;
    std::shared_ptr<IDetailsWidget> detailsWidget_;
    std::vector<GeometryType> group_;
    LayerKind kind_;
    std::shared_ptr<HealthAndSafetyBloc> bloc_;
    std::shared_ptr<LocationCubit> locationCubit_;
    std::shared_ptr<PropertyCubit> propertyCubit_;
    std::shared_ptr<HealthAndSafetyBusinessDataService> service_;
    std::shared_ptr<const mapview::MarkerLook> icon_;
    std::shared_ptr<const mapview::MarkerLook> selectedIcon_;
    HealthAndSafetyStatus previousStatus_;
    mapview::MarkerLayer markers_;
    mapview::PolygonLayer polygons_;
    mapview::PolylineLayer polylines_;
};

}  // namespace tarnwell
