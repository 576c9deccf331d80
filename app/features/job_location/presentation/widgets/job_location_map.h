#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/domain/models/job_locations_model.h"
#include "features/job/data/models/job_model.h"
#include "features/job_location/presentation/utils/job_location_tap_test.h"
#include "features/job_location/presentation/widgets/i_inline_location_host.h"
#include "features/location_feature/location/presentation/location_overlay_layer.h"
#include "features/map/presentation/utils/stored_map_camera.h"
#include "mapview/lat_lng_bounds.h"
#include "mapview/map_event.h"
#include "mapview/map_options.h"

namespace tarnwell {

class JobLocationMapFilterCubit;
class LocationCubit;
class LocationSelectionViewModel;
struct LocationTypeModel;
class SelectInlineLocationCubit;
class SelectLocationOnMapCubit;
class SelectLocationOnMapLayerCubit;

namespace mapview {
class AnimatedMapController;
class LayerGroup;
class MapView;
class PositionSource;
}  // namespace mapview

// The locations of one job on a basemap: the stored locations its current locations and
// history name, one layer per location type as on the main map, over the inline locations drawn
// from the job's own data, for the layer choice of the run's filter holder; the camera fits
// itself to what is shown.
//
// As the thumbnail of a job's page it takes no gestures and a tap opens the full-screen map
// (while expandable); as the interactive map of that screen every gesture works, a tap selects
// the locations under it, and the device's position is drawn.
//
// Each time the view is shown it reloads the location types and renderer symbols and shows
// nothing until they are in; the content is built again at every state of the filter holder.
class JobLocationMap : public QWidget, public IInlineLocationHost {
    Q_OBJECT

public:
    static constexpr double kMaxZoom = 24;
    static constexpr double kFitPadding = 48;
    static constexpr mapview::LatLng kDefaultCentre = StoredMapCamera::kDefaultCentre;
    static constexpr double kDefaultZoom = StoredMapCamera::kDefaultZoom;
    static inline const QString kFullScreenEvent = QStringLiteral("view_jobMapFullScreen");

    // The screen-local holders above the map. The inline selection serves both kinds of map;
    // the tap selection and the follow mode the interactive one. Each may be missing, and the
    // map then does without it.
    struct Holders {
        SelectInlineLocationCubit* inlineSelection = nullptr;
        std::shared_ptr<SelectLocationOnMapCubit> tapSelection;
        std::shared_ptr<LocationCubit> locationCubit;
        // The device's position for the interactive map; none: the geolocation service's.
        mapview::PositionSource* positionSource = nullptr;
    };

    // A controller handed in (one made without a view) drives this map from now on, and this
    // map disposes it when it goes; without one the map makes and owns its own.
    JobLocationMap(JobLocationsModel jobLocations, bool isInteractive, bool isExpandable,
                   mapview::AnimatedMapController* mapController, JobModel job, Holders holders,
                   QWidget* parent = nullptr);
    ~JobLocationMap() override;

    // Where a map starts: the registration's stored position when both its latitude and its
    // longitude are stored (else the default centre), its stored zoom (else the default), at
    // most zoom 24 and no least one, every gesture or none.
    static mapview::MapOptions startOptions(bool isInteractive);

    const JobLocationsModel& jobLocations() const { return jobLocations_; }
    const JobModel& job() const { return job_; }
    bool isInteractive() const { return isInteractive_; }
    bool isExpandable() const { return isExpandable_; }
    mapview::AnimatedMapController* mapController() const;
    // None until the first lookups have ended.
    mapview::MapView* mapView() const { return mapView_; }
    // The stored-location layers and the inline layer of the current content.
    mapview::LayerGroup* content() const { return content_; }
    const std::optional<mapview::LatLngBounds>& jobLocationBounds() const {
        return jobLocationBounds_;
    }
    const std::optional<mapview::LatLngBounds>& inlineLocationBounds() const {
        return inlineLocationBounds_;
    }

    const Renderers& externalRenderers() const override { return externalRenderers_; }
    TappableLocations& tappableLocations() override { return tappableLocations_; }
    void setInlineLocationBounds(std::optional<mapview::LatLngBounds> bounds) override;
    // Starts an animated fit to the stored and inline boxes, with 48 px on every side between
    // zoom 0 and 24; does nothing while neither box is known.
    void setMapExtent() override;

    // The interactive map's tap test at a point of the map view and the position under it.
    void mapTap(QPointF screenPoint, mapview::LatLng tapped);

signals:
    // The lookups have ended and the map view is shown.
    void mapShown();
    // The content of a filter state is drawn: its stored locations are loaded, or failed to.
    void contentShown();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct StoredLocations {
        std::vector<std::shared_ptr<const LocationTypeModel>> locationTypes;
        MapLocations records;
    };

    [[nodiscard]] static QCoro::Task<std::optional<Renderers>> loadLookups(
        std::shared_ptr<LocationSelectionViewModel> viewModel);
    [[nodiscard]] static QCoro::Task<std::optional<StoredLocations>> loadStoredLocations(
        std::shared_ptr<LocationSelectionViewModel> viewModel, std::vector<std::int64_t> ids);

    void startLookups();
    void lookupsEnded(unsigned generation, std::optional<Renderers> renderers);
    void buildMapView();
    void scheduleContent();
    void buildContent();
    void showContent(unsigned generation, const JobLocationsModel& filtered,
                     std::optional<StoredLocations> stored);
    std::unique_ptr<mapview::MapLayer> storedLocationLayers(const StoredLocations& stored) const;
    void handleMapEvent(const mapview::MapEvent& event);
    void openFullScreenMap();
    void handleCameraEvent(const mapview::MapEvent& event);

    JobLocationsModel jobLocations_;
    bool isInteractive_;
    bool isExpandable_;
    JobModel job_;
    Holders holders_;
    QPointer<SelectInlineLocationCubit> inlineSelection_;
    std::shared_ptr<LocationSelectionViewModel> locationSelectionViewModel_;
    std::shared_ptr<JobLocationMapFilterCubit> filterCubit_;
    std::shared_ptr<SelectLocationOnMapLayerCubit> layerTapSelection_;
    std::unique_ptr<mapview::AnimatedMapController> ownController_;
    QPointer<mapview::AnimatedMapController> mapController_;
    mapview::MapView* mapView_ = nullptr;
    mapview::LayerGroup* content_ = nullptr;
    std::optional<mapview::LatLngBounds> jobLocationBounds_;
    std::optional<mapview::LatLngBounds> inlineLocationBounds_;
    Renderers externalRenderers_;
    TappableLocations tappableLocations_;
    JobLocationTapTest tapTest_;
    // Only the newest lookups show the map, and only the newest content load is drawn.
    unsigned lookupGeneration_ = 0;
    unsigned contentGeneration_ = 0;
    bool contentScheduled_ = false;
};

}  // namespace tarnwell
