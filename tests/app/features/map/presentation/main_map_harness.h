/*
 * Puts a map view and its animated controller under the root view and lets a test drive camera
 * animations by hand. showMapView comes first: it sets the view, controller, clock and details
 * host that start out null. finishAnimation then steps the controller's clock, and centreReloads
 * reads what the recorder on the location cubit has collected.
 */
#pragma once

#include <memory>

#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "state_recorder.h"
#include "support/app_fonts_once.h"
#include "support/stepped_frame_clock.h"

namespace tarnwell::testing {

// A map screen's parts under the root view: a map of the window's size at zoom 15, its
// controller on a stepped clock, the screen's follow holder, and the drawer or the side window
// as details host.
class MainMapHarness : public WindowFrameworkTest {
protected:
    enum class Host { drawer, window };

    static constexpr mapview::LatLng kCentre{-41.29, 174.78};
    static constexpr double kZoom = 15;

    void SetUp() override {
        loadAppFontsOnce();
        WindowFrameworkTest::SetUp();
    }
    void TearDown() override {
        // The controller was built on the raw view_, whose Qt parent is root_, so it goes before
        // the base class's teardown. clock_ points into the controller and must not be used after
        // this.
        controller_.reset();
        WindowFrameworkTest::TearDown();
    }

    void showMapView(Host kind, QSize size) {
        root_->resize(size);
        view_ = new mapview::MapView(
            mapview::MapOptions{
                .initialCenter = kCentre, .initialZoom = kZoom, .minZoom = 1, .maxZoom = 24},
            root_.get(), std::make_unique<mapview::testing::SteppedFrameClock>());
        view_->setGeometry(root_->rect());
        view_->show();
        auto controllerClock = std::make_unique<mapview::testing::SteppedFrameClock>();
        // Kept as a raw pointer because the controller takes ownership on the next line. The map
        // view got a separate clock above, which clock_ does not advance.
        clock_ = controllerClock.get();
        controller_ =
            std::make_unique<mapview::AnimatedMapController>(view_, std::move(controllerClock));
        if (kind == Host::drawer) {
            auto drawer = std::make_shared<DrawerWidget>();
            auto* drawerView = new DrawerWidgetView(drawer, root_.get());
            drawerView->setGeometry(root_->rect());
            drawerView->show();
            details_ = drawer;
        } else {
            auto window = std::make_shared<WindowWidget>();
            placeView(window);
            details_ = window;
        }
    }

    // Runs the camera's animation to its end.
    void finishAnimation() {
        // 40 steps of 16 move the clock on by 640 in all; a longer animation would still be
        // running afterwards.
        for (int frame = 0; frame < 40; ++frame) {
            clock_->advance(16);
        }
        settle();
    }
    // The reload requests that followed a camera move.
    int centreReloads() const {
        int count = 0;
        for (const LocationState& state : follow_.states) {
            count += state.kind() == LocationState::Kind::centerMap ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<LocationCubit> location_ =
        std::make_shared<LocationCubit>(std::make_shared<ToggleFollowUserLocationUsecase>());
    // Declared after location_, since it is built from that cubit and must be destroyed before it.
    StateRecorder<LocationCubit> follow_{*location_};
    mapview::MapView* view_ = nullptr;
    mapview::testing::SteppedFrameClock* clock_ = nullptr;
    std::unique_ptr<mapview::AnimatedMapController> controller_;
    std::shared_ptr<IDetailsWidget> details_;
};

}  // namespace tarnwell::testing
