#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "features/job_location/domain/models/job_location_details_args.h"
#include "features/job_location/presentation/utils/tappable_location.h"
#include "mapview/animated_map_controller.h"
#include "mapview/lat_lng_bounds.h"

namespace tarnwell {

class CircularIconButton;
class DrawerWidget;
class DrawerWidgetView;
class FollowLocation;
class IDetailsWidget;
class JobLocationLayerSelection;
class JobLocationMap;
class JobLocationMapFilterCubit;
class LocationChooser;
class LocationCubit;
class LocationDetailsRootContainer;
class RootContainer;
class SelectInlineLocationCubit;
class SelectLocationOnMapCubit;
class SelectLocationOnMapLayerCubit;
class WindowWidget;
class WindowWidgetView;

// The full-screen map of one job's locations, the screen of the route
// "job_location_details_map_screen". Over the interactive job location map lie, bottom to top,
// the back button, the layer panel, the follow button, the chooser of a tap that hit several
// locations, and the details host of the device's layout: the bottom drawer, or the side window
// on a tablet in landscape. A chosen location's page opens in that host.
//
// The tap selection, the inline selection and the follow mode belong to this screen and go with
// it; the layer choice is the run's and lives on, until the back button clears it.
class JobLocationDetailsMap : public QWidget {
    Q_OBJECT

public:
    static constexpr int kEdge = 24;
    static constexpr int kBackButtonSide = 48;
    static constexpr int kFollowRight = 24;
    static constexpr int kFollowBottom = 100;
    static constexpr int kBackStepDelayMs = 100;
    static constexpr double kDetailsMargin = 48;
    static constexpr double kTabletPortraitBottomBand = 0.4;
    static inline const QString kBackIcon = QStringLiteral("assets/icons/back_arrow_icon.svg");

    explicit JobLocationDetailsMap(JobLocationDetailsArgs args, QWidget* parent = nullptr);
    ~JobLocationDetailsMap() override;

    const JobLocationDetailsArgs& args() const { return args_; }
    JobLocationMap* map() const { return map_; }
    mapview::AnimatedMapController* mapController() const { return mapController_; }
    CircularIconButton* backButton() const { return backButton_; }
    // New at every build of the screen.
    JobLocationLayerSelection* layerSelection() const;
    FollowLocation* followButton() const { return followButton_; }
    // None while no tap has hit several locations.
    LocationChooser* chooser() const;
    // The host the last build chose.
    const std::shared_ptr<IDetailsWidget>& detailsHost() const { return detailsHost_; }
    const std::shared_ptr<DrawerWidget>& drawerHost() const { return drawer_; }
    const std::shared_ptr<WindowWidget>& windowHost() const { return window_; }
    const std::shared_ptr<SelectLocationOnMapCubit>& tapSelection() const { return tapSelection_; }
    const std::shared_ptr<SelectInlineLocationCubit>& inlineSelection() const {
        return inlineSelection_;
    }
    const std::shared_ptr<LocationCubit>& locationCubit() const { return locationCubit_; }

    // Opens the details of one of the map's locations in the host: clears both selections,
    // brings the location into view and marks it, then loads its page. A stored location's page
    // comes once its attributes are read, an inline one's once its type has said whether it
    // takes requests for change; each page is loaded as it comes, so the last one stays.
    void showLocationDetails(std::shared_ptr<IDetailsWidget> host, QWidget* context,
                             std::int64_t jobId, TappableLocation location, QString editKey);

    // What the back button does: home, the details closed and the layer choice cleared at
    // once, and a moment later the page the map was opened from taken off the page stack.
    void back();
    // The back button's later step: takes the top page off the stack of pages to go back to
    // and, when it is a job's page, selects that job in the job list with its details
    // expanded. Nothing happens with an empty stack.
    static void takeBackThePageOfTheMap();

    // The box a location's details fit the camera to: its geometry's extent, or its stored box
    // when it has no geometry text or one that is no GeoJSON; none without a full stored box.
    static std::optional<mapview::LatLngBounds> detailsBoundsOf(const TappableLocation& location);

signals:
    // A location's page was handed to the host.
    void detailsLoaded(std::shared_ptr<RootContainer> page);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void placeViews();
    void makeHostViews();
    void followStateChanged();
    void tapSelectionChanged();
    void showChooser(const TappableLocations& locations, QPointF tap);
    void removeChooser();
    void openDetailsOf(const TappableLocation& location);
    void focusOn(const TappableLocation& location);
    void openInlineDetails(std::shared_ptr<IDetailsWidget> host, std::int64_t jobId,
                           std::shared_ptr<const LocationModel> location, QString editKey);
    void openStoredDetails(std::shared_ptr<IDetailsWidget> host, std::int64_t jobId,
                           std::shared_ptr<const MapLocationModel> record, QString editKey);
    void loadPage(const std::shared_ptr<IDetailsWidget>& host,
                  std::shared_ptr<LocationDetailsRootContainer> page);
    std::int64_t jobIdOfTheMap() const;
    QString editKeyOfTheJob() const;

    JobLocationDetailsArgs args_;
    std::shared_ptr<DrawerWidget> drawer_;
    std::shared_ptr<WindowWidget> window_;
    std::shared_ptr<SelectLocationOnMapCubit> tapSelection_;
    std::shared_ptr<SelectInlineLocationCubit> inlineSelection_;
    std::shared_ptr<LocationCubit> locationCubit_;
    std::shared_ptr<JobLocationMapFilterCubit> filter_;
    std::shared_ptr<SelectLocationOnMapLayerCubit> layerTaps_;
    QPointer<mapview::AnimatedMapController> mapController_;
    JobLocationMap* map_ = nullptr;
    CircularIconButton* backButton_ = nullptr;
    QPointer<JobLocationLayerSelection> layerSelection_;
    FollowLocation* followButton_ = nullptr;
    QPointer<LocationChooser> chooser_;
    DrawerWidgetView* drawerView_ = nullptr;
    WindowWidgetView* windowView_ = nullptr;
    std::shared_ptr<IDetailsWidget> detailsHost_;
};

}  // namespace tarnwell
