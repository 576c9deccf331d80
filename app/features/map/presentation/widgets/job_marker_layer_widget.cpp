/*
 * Draws a marker for each job that has a usable position and acts on the job selection's states.
 * The view model holds the jobs, the selected job and its extent; the selection cubit only says
 * what has happened, so the view model must be up to date before the cubit changes state.
 * Depending on the status, the layer rebuilds its markers, opens the job's page, collapses the
 * drawer or closes the page. Page loading runs detached and holds its own pointers to host and
 * page.
 */
#include "job_marker_layer_widget.h"

#include <cmath>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/details_widget/i_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/map_layer_selection_details_widget_state_manager.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "core/utils/service_locator.h"
#include "features/job/presentation/notifier/job_layer_visibility_notifier.h"
#include "features/job/presentation/widgets/i_job_details_page_factory.h"
#include "features/job/presentation/widgets/job_title_root_container.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/domain/job_map_layer_view_model.h"
#include "features/map/presentation/cubit/job_selection_cubit.h"
#include "features/map/presentation/utils/selection_camera.h"
#include "mapview/animated_map_controller.h"

namespace tarnwell {

namespace {

std::shared_ptr<IJobDetailsPageFactory> jobMapPageFactory() {
    if (sl().isRegistered<IJobDetailsPageFactory>()) {
        return sl().get<IJobDetailsPageFactory>();
    }
    return std::make_shared<JobTitlePageFactory>();
}

// A NaN or infinite coordinate means no marker; zero is finite and is drawn.
bool isJobMarkerShown(const JobModel& job) {
    return std::isfinite(job.lat) && std::isfinite(job.long_);
}

// Steps after the page is pushed: shown, then the drawer's header measured afresh.
QCoro::Task<void> showJobPage(std::shared_ptr<IDetailsWidget> host,
                              std::shared_ptr<RootContainer> page, QPointer<QWidget> context) {
    // The view may be destroyed before the task gets this far; then nothing is loaded.
    if (!context) {
        co_return;
    }
    static_cast<void>(co_await host->loadContent(std::move(page), context.data()));
    // Runs only once the awaited load has finished, so the reset comes after the new page and not
    // before it.
    if (sl().isRegistered<DrawerHeightNotifier>()) {
        sl().get<DrawerHeightNotifier>()->resetDrawerHeight();
    }
}

// A page type with no manager counts as not active.
bool isDrawerActive(const std::shared_ptr<IDetailsWidgetStateManager>& manager) {
    return manager != nullptr && manager->isDrawerActive();
}

}  // namespace

// Only the page factory has a fallback. The visibility notifier and the view model are taken from
// the locator unchecked, so both must be registered before the layer is made.
JobMarkerLayerWidget::JobMarkerLayerWidget(mapview::AnimatedMapController* cameraController,
                                           std::shared_ptr<IDetailsWidget> detailsWidget,
                                           std::shared_ptr<LocationCubit> locationCubit,
                                           std::shared_ptr<JobSelectionCubit> selectionCubit,
                                           QObject* parent)
    : MapLayer(parent),
      cameraController_(cameraController),
      detailsWidget_(std::move(detailsWidget)),
      locationCubit_(std::move(locationCubit)),
      selectionCubit_(std::move(selectionCubit)),
      visibility_(sl().get<JobLayerVisibilityNotifier>()),
      jobMapLayer_(sl().get<JobMapLayerViewModel>()),
      pages_(jobMapPageFactory()),
      jobIcon_(mapview::MarkerLook::svg(AppAssets::path(kJobIcon))),
      selectedJobIcon_(mapview::MarkerLook::svg(AppAssets::path(kSelectedJobIcon))) {
    // markers_ is painted through this layer, so its repaint requests have to be passed on to
    // reach the map.
    connect(&markers_, &MapLayer::repaintRequested, this, &MapLayer::requestRepaint);
    connect(visibility_.get(), &LayerVisibilityNotifier::changed, this,
            &JobMarkerLayerWidget::rebuild);
    connect(selectionCubit_.get(), &StateHolderBase::stateChanged, this,
            &JobMarkerLayerWidget::statusChanged);
    // The connections report later changes only; this call makes the first markers.
    rebuild();
}

JobMarkerLayerWidget::~JobMarkerLayerWidget() = default;

// Counts for later taps: a page already loading keeps its pointer to the earlier host.
void JobMarkerLayerWidget::setDetailsWidget(std::shared_ptr<IDetailsWidget> detailsWidget) {
    detailsWidget_ = std::move(detailsWidget);
}

void JobMarkerLayerWidget::rebuild() {
    std::vector<mapview::Marker> markers;
    // While the layer is hidden the list stays empty, and setting it removes the markers drawn
    // before.
    if (visibility_->isVisible()) {
        const std::optional<JobModel>& selected = jobMapLayer_->selectedJob();
        for (const JobModel& job : jobMapLayer_->jobs()) {
            if (!isJobMarkerShown(job)) {
                continue;
            }
            // Compared by id, since the selected job is held apart from the list. With jobs 3, 7
            // and 9 and 7 selected, only 7 gets the selected icon.
            const bool isSelected = selected && selected->id == job.id;
            markers.push_back(mapview::Marker{.position = {job.lat, job.long_},
                                              .size = {kMarkerSide, kMarkerSide},
                                              .anchor = mapview::MarkerAnchor::Center,
                                              .upright = true,
                                              .look = isSelected ? selectedJobIcon_ : jobIcon_});
        }
    }
    markers_.setMarkers(std::move(markers));
    requestRepaint();
}

void JobMarkerLayerWidget::paint(QPainter& painter, const mapview::MapCamera& camera) {
    markers_.paint(painter, camera);
}

void JobMarkerLayerWidget::devicePixelRatioChanged(qreal ratio) {
    markers_.devicePixelRatioChanged(ratio);
}

mapview::MapView* JobMarkerLayerWidget::context() const {
    // Null without a camera controller; the tap handlers then leave the page and drawer alone.
    return cameraController_ != nullptr ? cameraController_->view() : nullptr;
}

void JobMarkerLayerWidget::statusChanged() {
    switch (selectionCubit_->state().status) {
        case JobSelectionStatus::onMapLoadedSuccess:
        case JobSelectionStatus::onReSelectJob:
            rebuild();
            break;
        case JobSelectionStatus::onTapClose:
            rebuild();
            onTapClose();
            break;
        case JobSelectionStatus::onTapLoadedSuccess:
            onTapLoadedSuccess();
            break;
        case JobSelectionStatus::onTapObjectNotFound:
            onTapObjectNotFound();
            break;
        // Other statuses change neither the markers nor the page.
        default:
            break;
    }
}

// Moves the camera to the selected job and opens its page, in an order that matters: the page
// stack is cleared before the new page is pushed, and the page is prepared before it is loaded.
void JobMarkerLayerWidget::onTapLoadedSuccess() {
    // Comes before the checks, so following stops even when no page can be opened.
    locationCubit_->unfollowUserLocation();
    const std::optional<JobModel>& job = jobMapLayer_->selectedJob();
    mapview::MapView* view = context();
    if (!job || view == nullptr || detailsWidget_ == nullptr) {
        return;
    }
    // Before the map has been laid out there is no camera to fit; the page opens all the same.
    if (const std::optional<GeometryExtent>& extent = jobMapLayer_->selectedExtent()) {
        SelectionCamera::fitThenReload(this, cameraController_, extent->toBounds(), locationCubit_);
    }
    IDetailsWidget::clearAllRootContainerStack();
    std::shared_ptr<RootContainer> page = pages_->makeJobDetailsPage(*job);
    const ICloseButton::OnPressed closePage =
        ICloseButton::closingWithTypeChecking(detailsWidget_, pages_->jobDetailsPageType());
    // The close button holds the view model weakly, so it does not keep it alive; if it is gone,
    // the page still closes.
    const std::weak_ptr<JobMapLayerViewModel> jobMapLayer = jobMapLayer_;
    auto* close = new DefaultCloseButton([jobMapLayer, closePage](QWidget* button) {
        // The selection's extent stays: only the job is let go.
        if (const std::shared_ptr<JobMapLayerViewModel> layer = jobMapLayer.lock()) {
            layer->setSelectedJob(std::nullopt);
        }
        closePage(button);
    });
    page->initRootContainer(view, close, detailsWidget_, {}, screenName());
    // The stack takes a copy of the pointer here, because the next line moves page away and leaves
    // it null.
    IDetailsWidget::backableRootContainerStack().push(page);
    runDetached(view, showJobPage(detailsWidget_, std::move(page), QPointer<QWidget>(view)));
}

// A tap that hit nothing collapses the drawer, but does not close its page or clear the selected
// job. A details host that is not a DrawerWidget fails the cast and is left alone.
void JobMarkerLayerWidget::onTapObjectNotFound() {
    mapview::MapView* view = context();
    const auto drawer = std::dynamic_pointer_cast<DrawerWidget>(detailsWidget_);
    if (view == nullptr || drawer == nullptr) {
        return;
    }
    // Either panel is enough: the job page or the layer selection. With neither active, the drawer
    // keeps its height.
    const bool jobPageShown = isDrawerActive(
        DetailsWidgetStateManagerRegistry::getByRootContainerType(pages_->jobDetailsPageType()));
    const bool layerPanelShown =
        sl().isRegistered<MapLayerSelectionDetailsWidgetStateManager>()
        && isDrawerActive(sl().get<MapLayerSelectionDetailsWidgetStateManager>());
    if (jobPageShown || layerPanelShown) {
        drawer->collapsedDrawerDefault(view);
    }
}

void JobMarkerLayerWidget::onTapClose() {
    mapview::MapView* view = context();
    if (view == nullptr || detailsWidget_ == nullptr) {
        return;
    }
    // The first call only builds the close action, bound to the job page's type; the second runs
    // it on the view. Unlike the page's own button, this path does not reset the selected job.
    ICloseButton::closingWithTypeChecking(detailsWidget_, pages_->jobDetailsPageType())(view);
}

}  // namespace tarnwell
