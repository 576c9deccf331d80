#pragma once

#include <QPointer>
#include <memory>

#include "core/analytics/screen_name.h"
#include "features/map/presentation/cubit/job_selection_state.h"
#include "mapview/map_layer.h"
#include "mapview/marker_layer.h"
#include "mapview/marker_look.h"

namespace tarnwell {

class IDetailsWidget;
class IJobDetailsPageFactory;
class JobLayerVisibilityNotifier;
class JobMapLayerViewModel;
class JobSelectionCubit;
class LocationCubit;

namespace mapview {
class AnimatedMapController;
class MapView;
}  // namespace mapview

// The main map's job markers, and what the map does when a job is selected. Empty while the
// job layer is hidden; else one upright 90 × 90 marker centred on each job of the layer's view
// model that has a finite position, the selected picture for the selected job. The markers are
// built again when the visibility notifier tells, when the selection holder reaches
// onMapLoadedSuccess, onTapClose or onReSelectJob, and on rebuild(); a picture changes only
// then. Markers take no taps.
//
// A selection (onTapLoadedSuccess) ends the follow mode, fits the camera to the selection's
// extent and opens the job's page in the details host; a tap that found nothing collapses the
// drawer when it shows the job page or the layer panel. The map view, the controller's, is the
// context of the page; without it the reactions do nothing but unfollow.
class JobMarkerLayerWidget : public mapview::MapLayer {
    Q_OBJECT

public:
    static constexpr double kMarkerSide = 90;
    static inline const QString kJobIcon = QStringLiteral("assets/icons/job_map_icon.svg");
    static inline const QString kSelectedJobIcon =
        QStringLiteral("assets/icons/selected_map_job_icon.svg");

    // The controller is the map screen's and may go first; the holders may not be null.
    JobMarkerLayerWidget(mapview::AnimatedMapController* cameraController,
                         std::shared_ptr<IDetailsWidget> detailsWidget,
                         std::shared_ptr<LocationCubit> locationCubit,
                         std::shared_ptr<JobSelectionCubit> selectionCubit,
                         QObject* parent = nullptr);
    ~JobMarkerLayerWidget() override;

    ScreenName screenName() const { return ScreenName::map; }
    const std::shared_ptr<IDetailsWidget>& detailsWidget() const { return detailsWidget_; }
    // The host a screen that turned shows its pages in; later selections open there.
    void setDetailsWidget(std::shared_ptr<IDetailsWidget> detailsWidget);

    const mapview::MarkerLayer& markerLayer() const { return markers_; }
    const std::shared_ptr<const mapview::MarkerLook>& jobIcon() const { return jobIcon_; }
    const std::shared_ptr<const mapview::MarkerLook>& selectedJobIcon() const {
        return selectedJobIcon_;
    }

    // Builds the markers from the view model as it is now.
    void rebuild();

    void paint(QPainter& painter, const mapview::MapCamera& camera) override;
    void devicePixelRatioChanged(qreal ratio) override;

private:
    void statusChanged();
    void onTapLoadedSuccess();
    void onTapObjectNotFound();
    void onTapClose();
    mapview::MapView* context() const;

    QPointer<mapview::AnimatedMapController> cameraController_;
    std::shared_ptr<IDetailsWidget> detailsWidget_;
    std::shared_ptr<LocationCubit> locationCubit_;
    std::shared_ptr<JobSelectionCubit> selectionCubit_;
    std::shared_ptr<JobLayerVisibilityNotifier> visibility_;
    std::shared_ptr<JobMapLayerViewModel> jobMapLayer_;
    std::shared_ptr<IJobDetailsPageFactory> pages_;
    std::shared_ptr<const mapview::MarkerLook> jobIcon_;
    std::shared_ptr<const mapview::MarkerLook> selectedJobIcon_;
    mapview::MarkerLayer markers_;
};

}  // namespace tarnwell
