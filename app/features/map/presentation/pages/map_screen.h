#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/domain/models/geometry_extent.h"
#include "core/domain/models/map_geometry/map_point.h"
#include "features/map/presentation/utils/stored_map_camera.h"
#include "mapview/i_frame_clock.h"
#include "mapview/lat_lng.h"
#include "mapview/lat_lng_bounds.h"
#include "mapview/map_camera.h"
#include "mapview/map_event.h"
#include "mapview/map_options.h"

namespace quillmere {
class IGeolocation;
class IPermissions;
}  // namespace quillmere

namespace tarnwell {

class AddAdhocJobButton;
class AppMenuBar;
class AttributionWidget;
class DrawerWidget;
class DrawerWidgetView;
class FollowLocation;
class HealthAndSafetyBloc;
class HealthAndSafetyLayerWidget;
class IAnalyticsService;
class IDetailsWidget;
class JobMarkerLayerWidget;
class JobSelectionCubit;
class LocationCubit;
class LocationDrivenWidget;
class LocationLayerLoadDataCubit;
class MapDetailsStateNotifier;
class MapLayerSelection;
class PropertyCubit;
class PropertyLayerWidget;
struct PropertyLayerViewModel;
class SelectLocationOnMapLayerCubit;
class TopLevelBlocs;
class WindowWidget;
class WindowWidgetView;

namespace mapview {
class AnimatedMapController;
class MapView;
class PositionSource;
}  // namespace mapview

// The map screen's device services; the locator's for what is left out.
struct MapScreenDevices {
    std::shared_ptr<quillmere::IGeolocation> geolocation;
    std::shared_ptr<quillmere::IPermissions> permissions;
    // The device's position for the marker; a source over the geolocation service if none.
    mapview::PositionSource* positionSource = nullptr;
    // Clocks for the map view's flings and the controller's animations; their own if none.
    std::function<std::unique_ptr<mapview::IFrameClock>()> clocks;
};

// The map tab: the basemap with the location, property, health-and-safety, job and device
// layers, the Layers button, the follow and add-job buttons, the app menu bar and the details
// host. A new screen is made each time the tab is chosen; the camera and follow mode carry over
// in the shared MapDetailsStateNotifier.
//
// The screen provides to the views below it its own three holders (the follow mode, the
// health-and-safety layer's and the location layers' reload trigger, made at the first build and
// closed with the screen); the root view's holders stay reachable through it.
//
// It refreshes (picks the details host of the layout and hands it to its layers and panel) at
// the first build, at each follow state but the centre state, after a rotation and when the
// start-up (location permission and layer visibility) has ended. The layers reload for the
// visible area whenever the camera comes to rest; the health-and-safety layer also when a
// synchronisation has written its records.
class MapScreen : public QWidget {
    Q_OBJECT

public:
    enum class Refresh { firstBuild, followState, rotation, startUpEnded };

    static constexpr mapview::LatLng kDefaultCentre = StoredMapCamera::kDefaultCentre;
    static constexpr double kDefaultZoom = StoredMapCamera::kDefaultZoom;
    static constexpr double kMinZoom = 1;
    static constexpr double kMaxZoom = 24;
    // The credits sit this far above the bottom, clear of the app menu bar.
    static constexpr int kAttributionInset = 72;
    // The follow and add-job buttons' column.
    static constexpr int kButtonsRightInset = 24;
    static constexpr int kButtonsBottomInset = 100;
    static constexpr int kButtonsGap = 20;
    static inline const QString kFollowEvent = QStringLiteral("track_currentLocation");
    static inline const QString kFollowElementType = QStringLiteral("follow user location button");

    using Devices = MapScreenDevices;

    MapScreen(std::shared_ptr<IAnalyticsService> analyticsService, AppMenuBar* appMenuBar,
              std::shared_ptr<MapDetailsStateNotifier> mapDetailsStateNotifier,
              Devices devices = {}, QWidget* parent = nullptr);
    ~MapScreen() override;

    // Where the camera starts: the notifier's last centre, else the registration's stored
    // position when both its latitude and longitude are numbers, else the default centre; the
    // notifier's last zoom, else the stored zoom, else 16; unturned, zoom 1 to 24.
    static mapview::MapOptions startOptions(const MapDetailsStateNotifier& notifier);
    // The follow mode a new holder starts in: the stored alignment mode's (always: follow,
    // never: unfollow, once: as it is), else unfollow when the registration stored a latitude
    // or a longitude, else follow.
    static void decideFollowMode(LocationCubit& locationCubit,
                                 const MapDetailsStateNotifier& notifier);
    // Whether an event ends a camera movement and reloads the layers; whether it ends follow
    // mode (every event but a tap, a move step and a size change).
    static bool reloadsOn(const mapview::MapEvent& event);
    static bool unfollowsOn(const mapview::MapEvent& event);

    // Made at the first use, which is the first build; disposed with the screen.
    mapview::AnimatedMapController* controller();
    // None before the first build.
    mapview::MapView* mapView() const { return mapView_; }
    std::shared_ptr<LocationCubit> locationCubit();
    std::shared_ptr<HealthAndSafetyBloc> healthAndSafetyBloc();
    std::shared_ptr<LocationLayerLoadDataCubit> locationLayerLoadData();
    const std::shared_ptr<DrawerWidget>& drawerWidget() const { return drawerWidget_; }
    const std::shared_ptr<WindowWidget>& windowWidget() const { return windowWidget_; }
    // The host chosen at the last refresh.
    const std::shared_ptr<IDetailsWidget>& detailsWidget() const { return detailsWidget_; }
    MapLayerSelection* layerSelection() const { return layerSelection_; }
    FollowLocation* followButton() const { return followButton_; }
    AddAdhocJobButton* addJobButton() const { return addJobButton_; }
    QWidget* buttonColumn() const { return buttonColumn_; }
    AppMenuBar* appMenuBar() const { return appMenuBar_; }
    AttributionWidget* attribution() const { return attribution_; }
    JobMarkerLayerWidget* jobLayer() const { return jobLayer_; }
    LocationDrivenWidget* locationLayer() const { return locationLayer_; }
    bool isStartUpDone() const { return startUpDone_; }

    // Reloads the four kinds of layer for the bounds, waiting for none of them.
    void loadData(const mapview::LatLngBounds& bounds);
    // Every event of the map view.
    void handelMapEvent(const mapview::MapEvent& event);
    // Every camera change: keeps the camera in the notifier and, for a move of the program,
    // reloads once the camera has come to rest exactly on the device's last known position.
    void mapPositionChanged(const mapview::MapCamera& camera, bool hasGesture);
    // The tap chain: jobs, health and safety, properties, locations; the first hit ends it.
    [[nodiscard]] QCoro::Task<void> mapTap(mapview::LatLng position);

signals:
    void refreshed(tarnwell::MapScreen::Refresh trigger);
    void startUpEnded();
    // A load for these bounds was started.
    void dataLoaded(const tarnwell::mapview::LatLngBounds& bounds);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The holders a tap asks, taken when the tap starts.
    struct TapChain {
        QPointer<MapScreen> screen;
        GeometryExtent extent;
        MapPoint tapped;
        bool jobLayerVisible = false;
        std::shared_ptr<JobSelectionCubit> jobSelection;
        std::shared_ptr<HealthAndSafetyBloc> healthAndSafety;
        std::shared_ptr<PropertyCubit> property;
        std::shared_ptr<SelectLocationOnMapLayerCubit> locations;
    };

    [[nodiscard]] static QCoro::Task<void> runTapChain(TapChain chain);
    [[nodiscard]] static QCoro::Task<void> runStartUp(
        std::shared_ptr<quillmere::IPermissions> permissions);
    [[nodiscard]] static QCoro::Task<std::optional<mapview::LatLng>> lastKnownPosition(
        std::shared_ptr<quillmere::IGeolocation> geolocation);

    template <typename T>
    std::shared_ptr<T> rootHolder() const;

    void build();
    void buildLayers();
    void buildOverlay();
    void startUp();
    void refresh(Refresh trigger);
    void placeOverlay();
    void locationStateChanged();
    void followToLastKnownPosition();
    void reloadAtVisibleBounds();
    void reloadHealthAndSafety();
    // Portrait or landscape, and the device class, as last built.
    std::pair<bool, int> layoutClass() const;

    std::shared_ptr<IAnalyticsService> analyticsService_;
    std::shared_ptr<MapDetailsStateNotifier> mapDetailsStateNotifier_;
    Devices devices_;
    std::shared_ptr<PropertyLayerViewModel> propertyLayerViewModel_;
    std::shared_ptr<DrawerWidget> drawerWidget_;
    std::shared_ptr<WindowWidget> windowWidget_;
    std::shared_ptr<IDetailsWidget> detailsWidget_;
    std::unique_ptr<mapview::AnimatedMapController> controller_;
    std::shared_ptr<LocationCubit> locationCubit_;
    std::shared_ptr<HealthAndSafetyBloc> healthAndSafetyBloc_;
    std::shared_ptr<LocationLayerLoadDataCubit> locationLayerLoadData_;
    TopLevelBlocs* provided_ = nullptr;
    mapview::MapView* mapView_ = nullptr;
    LocationDrivenWidget* locationLayer_ = nullptr;
    PropertyLayerWidget* propertyLayer_ = nullptr;
    std::vector<HealthAndSafetyLayerWidget*> healthAndSafetyLayers_;
    JobMarkerLayerWidget* jobLayer_ = nullptr;
    AttributionWidget* attribution_ = nullptr;
    MapLayerSelection* layerSelection_ = nullptr;
    std::shared_ptr<IDetailsWidget> layerSelectionHost_;
    QWidget* buttonColumn_ = nullptr;
    FollowLocation* followButton_ = nullptr;
    AddAdhocJobButton* addJobButton_ = nullptr;
    AppMenuBar* appMenuBar_ = nullptr;
    DrawerWidgetView* drawerView_ = nullptr;
    WindowWidgetView* windowView_ = nullptr;
    bool built_ = false;
    bool startUpDone_ = false;
    std::optional<std::pair<bool, int>> builtLayout_;
};

}  // namespace tarnwell
