#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/domain/models/geometry_extent.h"
#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/location_feature/location/presentation/location_layer_context.h"
#include "features/location_feature/location/presentation/location_overlay_layer.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/map/presentation/cubit/location_layer_load_data_state.h"
#include "mapview/layer_group.h"

namespace tarnwell {

class IDetailsWidget;
class IMapDetailsPageFactory;
class LocationCubit;
class LocationLayerLoadDataCubit;
class SelectLocationOnMapLayerCubit;

namespace mapview {
class AnimatedMapController;
class MapView;
}  // namespace mapview

// The organisation's locations on the main map: one layer per map layer of the user, stacked
// in the order of the layer selections, from the locations of the extent of the latest
// refresh. Made when the map screen places it and gone when it is removed; the shared view
// model is reset at both ends.
//
// On creation it loads the location types and layer selections at once and, when both are
// there, queries again with them. Each refresh request (a start state followed by a refresh
// state of the load holder) and each rebuild() starts a query; only the query started last is
// shown and written to the view model's on-screen locations, the others are dropped. While a
// query runs, or when it fails, the last stack stays.
//
// A tap on locations fits the camera to the first one (never zooming in, above the drawer on
// a phone), reloads the map's data after the fit, and opens the location's page by its kind.
class LocationDrivenWidget : public mapview::MapLayer {
    Q_OBJECT

public:
    // The active locations of the extent for the layer selections at the zoom.
    using LocationQuery = std::function<QCoro::Task<std::vector<MapLocationModel>>(
        GeometryExtent extent, std::vector<LocationBusinessDataService::LayerVisibility> layers,
        double zoom)>;

    // The record of a tapped location; null when it no longer exists.
    using RecordLoader = std::function<QCoro::Task<std::shared_ptr<LocationModel>>(
        std::shared_ptr<const MapLocationModel> location)>;

    struct Collaborators {
        std::shared_ptr<LocationLayerLoadDataCubit> loadData;
        std::shared_ptr<SelectLocationOnMapLayerCubit> tapSelection;
        std::shared_ptr<LocationCubit> locationCubit;
        // The layers' surroundings; the locator's when left out.
        std::optional<LocationLayerContext> layerContext;
        // The registered LocationBusinessDataService's read with the stored ERP instance when
        // left out.
        LocationQuery query;
        // The location's own loadAttributes() when left out.
        RecordLoader recordLoader;
        // The registered factory, else the placeholder pages.
        std::shared_ptr<IMapDetailsPageFactory> pages;
    };

    // The controller is the map screen's and may go first; the holders may not be null.
    LocationDrivenWidget(mapview::AnimatedMapController* cameraController,
                         std::shared_ptr<IDetailsWidget> detailsWidget, Collaborators collaborators,
                         QObject* parent = nullptr);
    ~LocationDrivenWidget() override;

    const std::shared_ptr<IDetailsWidget>& detailsWidget() const { return detailsWidget_; }
    void setDetailsWidget(std::shared_ptr<IDetailsWidget> detailsWidget);

    // Starts a query for the load holder's last refresh extent, else the camera's bounds.
    void rebuild();

    const mapview::LayerGroup& layerStack() const { return stack_; }
    bool isInitialLoadDone() const { return initialLoadDone_; }
    // Queries started so far.
    std::uint64_t queryCount() const { return generation_; }
    // Whether the newest query's answer has come, shown or failed.
    bool isNewestQueryAnswered() const { return answeredGeneration_ == generation_; }

    void paint(QPainter& painter, const mapview::MapCamera& camera) override;
    void devicePixelRatioChanged(qreal ratio) override;

private:
    struct InitialLists {
        LocationSelectionViewModel::SharedList<LocationTypeModel> locationTypes;
        LocationSelectionViewModel::SharedList<LayerSelectionModel> layerSelections;
    };
    struct QueryAnswer {
        std::uint64_t generation = 0;
        bool failed = false;
        std::vector<MapLocationModel> locations;
    };

    [[nodiscard]] static QCoro::Task<InitialLists> loadInitialLists(
        std::shared_ptr<LocationSelectionViewModel> viewModel);
    [[nodiscard]] static QCoro::Task<std::shared_ptr<LocationModel>> tappedLocationRecord(
        RecordLoader loader, std::shared_ptr<const MapLocationModel> location);
    [[nodiscard]] static QCoro::Task<QueryAnswer> runQuery(
        LocationQuery query, std::uint64_t generation, GeometryExtent extent,
        std::vector<LocationBusinessDataService::LayerVisibility> layers, double zoom);
    void initialListsLoaded(InitialLists lists);
    void loadStateChanged();
    void startQuery(GeometryExtent extent);
    void queryAnswered(QueryAnswer answer);
    void buildStack(const MapLocations& locations);
    void tapStateChanged();
    void openTappedLocation(std::shared_ptr<LocationModel> model);
    GeometryExtent defaultExtent() const;
    double currentZoom() const;
    mapview::MapView* context() const;

    QPointer<mapview::AnimatedMapController> cameraController_;
    std::shared_ptr<IDetailsWidget> detailsWidget_;
    std::shared_ptr<LocationLayerLoadDataCubit> loadData_;
    std::shared_ptr<SelectLocationOnMapLayerCubit> tapSelection_;
    std::shared_ptr<LocationCubit> locationCubit_;
    LocationLayerContext layerContext_;
    LocationQuery query_;
    RecordLoader recordLoader_;
    std::shared_ptr<IMapDetailsPageFactory> pages_;
    std::shared_ptr<LocationSelectionViewModel> viewModel_;
    LocationSelectionViewModel::SharedList<LocationTypeModel> locationTypes_;
    LocationSelectionViewModel::SharedList<LayerSelectionModel> layerSelections_;
    LocationLayerLoadDataState::Kind previousLoadKind_;
    bool initialLoadDone_ = false;
    std::uint64_t generation_ = 0;
    std::uint64_t answeredGeneration_ = 0;
    mapview::LayerGroup stack_;
};

}  // namespace tarnwell
