/*
 * Checks how the controller moves a map view's camera over time, on a clock that the tests step by
 * hand. A test starts a move, holds its task, advances the clock by milliseconds and then reads
 * both the camera and the move's outcome. The cases cover easing, overlapping moves, fits, and the
 * ways a move is cancelled: disposal, a user gesture, a vanished view or an unusable target.
 * Frames come only from the clock, so each check happens at an exact point of the move.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "mapview/animated_map_controller.h"
#include "support/map_event_recorder.h"
#include "support/stepped_frame_clock.h"
#include "task_outcome.h"

namespace tarnwell::mapview {
namespace {

using tarnwell::testing::finish;
using testing::MapEventRecorder;
using testing::SteppedFrameClock;

// A shown view of 800 × 600 at zoom 5 and a controller on a stepped clock.
class AnimatedMapControllerTest : public ::testing::Test {
protected:
    AnimatedMapControllerTest()
        : view(
            std::make_unique<MapView>(MapOptions{.initialCenter = {0.0, 0.0}, .initialZoom = 5})) {
        view->resize(800, 600);
        view->show();
        auto ownedClock = std::make_unique<SteppedFrameClock>();
        // The controller takes over the clock, so this bare pointer is valid only as long as the
        // controller lives.
        clock = ownedClock.get();
        controller = std::make_unique<AnimatedMapController>(view.get(), std::move(ownedClock));
    }

    std::unique_ptr<MapView> view;
    SteppedFrameClock* clock = nullptr;
    // Declared last and so destroyed first, before the view it drives, unless a test has already
    // reset the view.
    std::unique_ptr<AnimatedMapController> controller;
};

TEST_F(AnimatedMapControllerTest, EasesFastOutSlowInAndEndsExactlyOnTarget) {
    MapEventRecorder recorder(*view);
    QCoro::Task<MoveOutcome> move = controller->animateTo({10.0, 20.0}, 9.0, 40.0);
    // Half of the default 500 ms. Zoom should then be 5 + 4 × 0.7755613, about 8.102, and rotation
    // about 31.02 degrees.
    clock->advance(250);
    // The cubic (0.4, 0.0)(0.2, 1.0) is at 0.7756 when half the time has passed.
    EXPECT_NEAR(view->camera().zoom(), 5.0 + 4.0 * 0.7755613, 1e-3);
    EXPECT_NEAR(view->camera().rotation(), 40.0 * 0.7755613, 1e-2);
    // At 499 ms the centre must still be short of the target; the last millisecond has to land on
    // it exactly, not merely near it.
    clock->advance(249);
    EXPECT_NE(view->camera().center(), (LatLng{10.0, 20.0}));
    clock->advance(1);
    EXPECT_EQ(view->camera(), MapCamera({10.0, 20.0}, 9.0, 40.0, QSizeF(800, 600)));
    EXPECT_EQ(finish(std::move(move)), MoveOutcome::Finished);
    // With no move left the clock must stop, or the controller would go on asking for frames.
    EXPECT_FALSE(clock->running());
    // Frames of the program are move steps from the controller, without gesture.
    EXPECT_EQ(recorder.kinds(), (std::vector<std::string>{"MoveStep(Controller)"}));
    EXPECT_EQ(recorder.gestureFlags, std::vector<bool>(recorder.events.size(), false));
}

// Compares the controller's answer with that of the view's own camera at a corner, the centre and
// a point near the right edge, with the map rotated so that a projection ignoring rotation would
// show.
TEST_F(AnimatedMapControllerTest, ProjectsPointsAtTheViewsCameraUntilTheViewGoes) {
    static_cast<void>(controller->jumpTo({-41.0, 174.0}, 12.0, 30.0));
    for (const QPointF point : {QPointF(0, 0), QPointF(400, 300), QPointF(799, 17)}) {
        EXPECT_EQ(controller->positionFor(point), view->camera().positionFor(point));
    }
    view.reset();
    // Without a view there is no camera to project with, so the answer is empty instead of a stale
    // position.
    EXPECT_EQ(controller->positionFor({400, 300}), std::nullopt);
}

// Two moves may run at once, each on its own schedule, and the one that writes the camera last
// decides where it ends.
TEST_F(AnimatedMapControllerTest, OverlappingMovesBothFinishAndTheLaterTargetStands) {
    QCoro::Task<MoveOutcome> first = controller->animateTo({10.0, 10.0});
    clock->advance(200);
    // Starts at 200 ms and lasts 200, so it ends at 400, while the first move runs until 500.
    QCoro::Task<MoveOutcome> second = controller->animateTo({-20.0, -30.0}, 7.0, {}, 200);
    clock->advance(100);
    // Now at 450 ms: the second move is over and the first is not.
    clock->advance(150);
    EXPECT_EQ(finish(std::move(second)), MoveOutcome::Finished);
    clock->advance(300);
    EXPECT_EQ(finish(std::move(first)), MoveOutcome::Finished);
    // The first move finished last and so decides.
    EXPECT_EQ(view->camera().center(), (LatLng{10.0, 10.0}));

    // Here both moves last 500 ms and the fourth starts 100 later, so they end at 500 and 600. The
    // steps reach 550 and then 650, and the later target stands.
    QCoro::Task<MoveOutcome> third = controller->animateTo({1.0, 1.0});
    clock->advance(100);
    QCoro::Task<MoveOutcome> fourth = controller->animateTo({2.0, 2.0}, 3.0);
    clock->advance(450);
    clock->advance(100);
    EXPECT_EQ(finish(std::move(third)), MoveOutcome::Finished);
    EXPECT_EQ(finish(std::move(fourth)), MoveOutcome::Finished);
    EXPECT_EQ(view->camera(), MapCamera({2.0, 2.0}, 3.0, 0.0, QSizeF(800, 600)));
}

TEST_F(AnimatedMapControllerTest, DisposingMidMoveCancelsEveryMoveAndLaterCallsDoNothing) {
    QCoro::Task<MoveOutcome> first = controller->animateTo({10.0, 10.0});
    QCoro::Task<MoveOutcome> second =
        controller->fitCamera(CameraFit{.bounds = LatLngBounds({-1.0, -1.0}, {1.0, 1.0})});
    clock->advance(100);
    // Taken in mid-move: the camera must stay here, neither jumping to a target nor going back to
    // the start.
    const MapCamera atDispose = view->camera();
    controller->dispose();
    // A second dispose must do no harm.
    controller->dispose();
    clock->advance(500);
    EXPECT_EQ(finish(std::move(first)), MoveOutcome::Cancelled);
    EXPECT_EQ(finish(std::move(second)), MoveOutcome::Cancelled);
    EXPECT_EQ(view->camera(), atDispose);
    EXPECT_EQ(finish(controller->jumpTo({3.0, 3.0})), MoveOutcome::Cancelled);
    EXPECT_EQ(view->camera(), atDispose);
    // The controller no longer gives a camera, although the view still has one.
    EXPECT_FALSE(controller->camera().has_value());
}

TEST_F(AnimatedMapControllerTest, AUserGestureCancelsRunningMoves) {
    QCoro::Task<MoveOutcome> move = controller->animateTo({10.0, 10.0});
    clock->advance(100);
    // One wheel notch, an angle delta of 120, at the centre of the view.
    QWheelEvent wheel(QPointF(400, 300), view->mapToGlobal(QPointF(400, 300)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.get(), &wheel);
    // The clock is not advanced after the event, so the gesture itself has to end the move and not
    // the next frame.
    EXPECT_EQ(finish(std::move(move)), MoveOutcome::Cancelled);
}

// The controller outlives its view here. The clock step after the reset checks that a frame
// arriving without a view is tolerated.
TEST_F(AnimatedMapControllerTest, AViewThatGoesAwayCancelsItsMovesAndLaterCalls) {
    QCoro::Task<MoveOutcome> move = controller->animateTo({10.0, 10.0});
    clock->advance(100);
    view.reset();
    clock->advance(100);
    EXPECT_EQ(finish(std::move(move)), MoveOutcome::Cancelled);
    EXPECT_EQ(finish(controller->animateTo({1.0, 1.0})), MoveOutcome::Cancelled);
    EXPECT_EQ(finish(controller->fitCamera(CameraFit{.bounds = LatLngBounds({0, 0}, {1, 1})})),
              MoveOutcome::Cancelled);
}

// NaN or infinity is put into the coordinate, the zoom and the rotation in turn, and each move
// must be cancelled with the camera unchanged. A finite zoom that is too high is different: 45 is
// lowered to the highest zoom and the jump finishes.
TEST_F(AnimatedMapControllerTest, NonFiniteTargetsAreRefusedAndZoomIsHeldWithinTheLimits) {
    const MapCamera before = view->camera();
    EXPECT_EQ(finish(controller->animateTo({NAN, 1.0})), MoveOutcome::Cancelled);
    EXPECT_EQ(finish(controller->jumpTo({1.0, 1.0}, INFINITY)), MoveOutcome::Cancelled);
    EXPECT_EQ(finish(controller->animateTo({1.0, 1.0}, 3.0, NAN)), MoveOutcome::Cancelled);
    EXPECT_EQ(view->camera(), before);
    EXPECT_EQ(finish(controller->jumpTo({1.0, 1.0}, 45.0)), MoveOutcome::Finished);
    EXPECT_EQ(view->camera().zoom(), MapOptions::kHighestZoom);
}

// A screen makes its controller before the inner map that it hands it to.
TEST(AnimatedMapControllerAttachTest, AControllerMadeWithoutAViewDrivesTheFirstViewAttached) {
    auto ownedClock = std::make_unique<SteppedFrameClock>();
    // The reference stays usable after the move below, because only ownership of the clock passes
    // to the controller.
    SteppedFrameClock& clock = *ownedClock;
    AnimatedMapController controller(nullptr, std::move(ownedClock));
    // Before a view is attached a move ends as cancelled; it is not kept for later.
    EXPECT_EQ(finish(controller.animateTo({1.0, 1.0})), MoveOutcome::Cancelled);

    MapView view(MapOptions{.initialCenter = {0.0, 0.0}, .initialZoom = 5});
    view.resize(400, 300);
    view.show();
    MapView other(MapOptions{.initialCenter = {0.0, 0.0}, .initialZoom = 5});
    ASSERT_TRUE(controller.attach(&view));
    // The first view stays for good: a second attach is refused, and the check on the other view's
    // centre shows that it was not moved.
    EXPECT_FALSE(controller.attach(&other));
    QCoro::Task<MoveOutcome> move = controller.animateTo({2.0, 3.0}, 7.0);
    // The whole duration passes in one step, which must still end on the target.
    clock.advance(AnimatedMapController::kDefaultDurationMs);
    EXPECT_EQ(finish(std::move(move)), MoveOutcome::Finished);
    EXPECT_EQ(view.camera().center(), (LatLng{2.0, 3.0}));
    EXPECT_EQ(other.camera().center(), (LatLng{0.0, 0.0}));

    // The attached view's gestures cancel its moves as for a view given at creation.
    QCoro::Task<MoveOutcome> cancelled = controller.animateTo({5.0, 5.0});
    clock.advance(100);
    QWheelEvent wheel(QPointF(200, 150), view.mapToGlobal(QPointF(200, 150)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    EXPECT_EQ(finish(std::move(cancelled)), MoveOutcome::Cancelled);

    AnimatedMapController disposed(nullptr, std::make_unique<SteppedFrameClock>());
    disposed.dispose();
    // Disposal is final even for a controller that never had a view.
    EXPECT_FALSE(disposed.attach(&other));
}

// The view is neither resized nor shown, so there is no area to fit into. The fit counts as
// finished, not cancelled, and needs no clock step.
TEST(AnimatedMapControllerFitTest, AFitOnAViewWithoutSizeKeepsTheCamera) {
    MapView view(MapOptions{.initialCenter = {4.0, 4.0}, .initialZoom = 6});
    AnimatedMapController controller(&view, std::make_unique<SteppedFrameClock>());
    const MapCamera before = view.camera();
    EXPECT_EQ(finish(controller.fitCamera(CameraFit{.bounds = LatLngBounds({0, 0}, {1, 1})})),
              MoveOutcome::Finished);
    EXPECT_EQ(view.camera(), before);
}

TEST(AnimatedMapControllerFitTest, AFitMovesTheCameraToTheFittedCamera) {
    MapView view(MapOptions{.maxZoom = 18});
    view.resize(640, 480);
    view.show();
    auto ownedClock = std::make_unique<SteppedFrameClock>();
    SteppedFrameClock& clock = *ownedClock;
    AnimatedMapController controller(&view, std::move(ownedClock));
    const CameraFit fit{.bounds = LatLngBounds({-41.3, 174.7}, {-41.1, 174.9}),
                        .padding = QMarginsF(48, 48, 48, 48)};
    // Worked out before the move starts but after the resize, because the fit depends on the
    // view's size: margins of 48 leave 544 × 384 of the 640 × 480.
    const MapCamera expected = *fit.fit(view.camera());
    QCoro::Task<MoveOutcome> move = controller.fitCamera(fit, 200);
    // Matches the 200 ms passed to fitCamera, so the move ends on this very step.
    clock.advance(200);
    EXPECT_EQ(finish(std::move(move)), MoveOutcome::Finished);
    EXPECT_EQ(view.camera(), expected);
}

}  // namespace
}  // namespace tarnwell::mapview
