// The pin-location screen offscreen: its start, its bar and the leave check, the step that hands
// the flow back 100 ms after each way out, saving, its map's camera and the cases without a
// position; with a scripted geolocation, a manual clock, and the real creation holder, notifier
// and services.
#include "features/map/presentation/pages/pin_location_screen.h"

#include <QCoroTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "core/presentation/app/top_level_blocs.h"
#include "core/utils/shared_preferences.h"
#include "features/adhoc_job/presentation/notifier/adhoc_job_parameter_notifier.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"
#include "features/job/services/adhoc_job_fixture.h"
#include "features/map/presentation/utils/pin_location_camera.h"
#include "features/property/presentation/cubit/i_property_selector.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "quillmere/src/core/device_service_error.h"
#include "quillmere/src/core/i_geolocation.h"
#include "quillmere/src/core/i_permissions.h"
#include "quillmere/src/custom_widgets/map/geometry_editor.h"
#include "quillmere/src/custom_widgets/map/go_to_my_location_button.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/progress_ring.h"
#include "support/manual_clock.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {

namespace pin_location_cases {

using Method = AdhocJobCreationMethod;
using mapview::LatLng;

const quillmere::Position kDevice{.latitude = -41.2865, .longitude = 174.7762};
const quillmere::Position kElsewhere{.latitude = -41.2900, .longitude = 174.7800};

// Adds nothing to the base but its constructors, so the positions a test scripts come from the
// last known and the current one, not from a stream.
class PinPositionStream final : public quillmere::IPositionStream {
public:
    using IPositionStream::IPositionStream;
};

// Answers from what the test sets; a held current position waits until it is let go.
class ScriptedGeolocation final : public quillmere::IGeolocation {
public:
    QCoro::Task<bool> isLocationServiceEnabled() override { co_return true; }
    QCoro::Task<std::optional<quillmere::Position>> getLastKnownPosition() override {
        std::optional<quillmere::Position> known = lastKnown;
        co_return known;
    }
    QCoro::Task<quillmere::Position> getCurrentPosition(quillmere::LocationAccuracy accuracy,
                                                        std::chrono::milliseconds) override {
        // Recorded before the wait below, so a test can see that a position has been asked for
        // while the answer is still held back.
        accuracies.push_back(accuracy);
        // Looks at the flag again every 5 ms of real time; the manual clock has no say here.
        // Clearing held is enough to let a waiting request go on.
        while (held) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        }
        // Read only after the wait, so a test may change the answer while a request is held. An
        // empty current position becomes the error a device without a fix would give.
        if (!current) {
            throw quillmere::DeviceServiceError(QStringLiteral("timeout"),
                                                QStringLiteral("No position"));
        }
        quillmere::Position position = *current;
        co_return position;
    }
    std::unique_ptr<quillmere::IPositionStream> positionStream(
        quillmere::LocationSettings) override {
        return std::make_unique<PinPositionStream>();
    }

    // By default both positions are known and equal. Resetting lastKnown answers with nullopt,
    // while resetting current makes the request throw, so the two can fail apart from each other.
    std::optional<quillmere::Position> lastKnown = kDevice;
    std::optional<quillmere::Position> current = kDevice;
    bool held = false;
    std::vector<quillmere::LocationAccuracy> accuracies;
};

class ScriptedPermissions final : public quillmere::IPermissions {
public:
    // Denied whatever request() has answered before: a grant isn't remembered here, and the
    // outcome a test scripts comes from request() alone.
    QCoro::Task<quillmere::PermissionStatus> check(quillmere::Permission) override {
        co_return quillmere::PermissionStatus::denied;
    }
    QCoro::Task<std::map<quillmere::Permission, quillmere::PermissionStatus>> request(
        std::vector<quillmere::Permission> permissions) override {
        // Counted before the refusal is thrown, so a refused request counts as well.
        ++requests;
        if (refused) {
            throw quillmere::DeviceServiceError(QStringLiteral("denied"), QStringLiteral("No"));
        }
        std::map<quillmere::Permission, quillmere::PermissionStatus> answered;
        // Grants exactly what was asked for, one entry for each permission; an empty list gives an
        // empty map.
        for (quillmere::Permission permission : permissions) {
            answered[permission] = quillmere::PermissionStatus::granted;
        }
        co_return answered;
    }
    int requests = 0;
    bool refused = false;
};

class PinRecordingPropertySelector final : public IPropertySelector {
public:
    // Only notes the id and finishes without suspending, so a selection is in the list as soon as
    // the task has run.
    QCoro::Task<void> selectPropertyById(std::int64_t propertyId) override {
        selected.push_back(propertyId);
        co_return;
    }
    std::vector<std::int64_t> selected;
};

// 1e-7 degrees of latitude is about a centimetre on the ground: enough to swallow rounding between
// pixels and coordinates, too little to hide a wrong point. Longitudes aren't wrapped, so 180 and
// -180 would count as far apart.
bool near(LatLng a, LatLng b) {
    return std::abs(a.latitude - b.latitude) < 1e-7 && std::abs(a.longitude - b.longitude) < 1e-7;
}

LatLng latLngOf(const quillmere::Position& position) {
    return {position.latitude, position.longitude};
}

// Holds everything the screen works with, so that a test can script it before open() and look at
// it after the screen has gone. A test picks a start (plus button or property), opens the screen,
// takes a way out and then calls resumeStep(), since the flow goes on only when the manual clock
// is moved.
class PinLocationScreenTest : public AdhocJobTest {
protected:
    static constexpr LatLng kPinned{-41.2880, 174.7740};
    static constexpr LatLng kPropertyCentre{-41.2850, 174.7790};

    void SetUp() override {
        AdhocJobTest::SetUp();
        // Two forms, because the recorder below listens for the state that reports several
        // definitions; that state is how a test sees that the flow has resumed.
        storeAdhocJobForm(kSiteVisit, QStringLiteral("Site visit"));
        storeAdhocJobForm(kTreeReport, QStringLiteral("Tree report"));
        makeHost();
        startFromPlusButton(false);
        // The receiver is recorder_, not a widget, so the connection outlives the host and still
        // records once the window has been destroyed.
        QObject::connect(creation_.get(), &StateHolderBase::stateChanged, &recorder_, [this] {
            const CreateAdhocJobState& state = creation_->state();
            if (state.kind() == CreateAdhocJobState::Kind::multipleFormDefinitionDetected) {
                asked_.push_back(state.creationMethod());
            }
        });
    }
    void TearDown() override {
        // The host goes first, and with it any screen still parented to it, while the things the
        // base fixture set up are still there.
        host_.reset();
        AdhocJobTest::TearDown();
    }

    // A window of a phone's size under a root that provides the creation holder.
    void makeHost() {
        // Also used to replace a host that a test has destroyed. The provider is a child of the
        // host and goes with it; creation_ itself lives on, because the fixture shares it.
        host_ = std::make_unique<QWidget>();
        host_->resize(412, 860);
        new QVBoxLayout(host_.get());
        auto* blocs = new TopLevelBlocs(host_.get());
        blocs->provide<CreateAdhocJobCubit>(creation_);
    }

    void startFromPlusButton(bool pinned) {
        // Clears what an earlier case in the same test left behind, such as its pin, before the
        // new start is written.
        notifier_->clearAll();
        AdhocJobParams params;
        params.erpInstanceId = kInstance;
        params.userId = kUser;
        notifier_->setAdhocJobParams(params);
        notifier_->setCreationMethod(Method::MAP_SCREEN_PLUS_BUTTON);
        if (pinned) {
            // Only the notifier gets this pin; the job parameters keep an empty position, unlike
            // the start from a property.
            notifier_->setPinnedLocation(kPinned.latitude, kPinned.longitude);
        }
    }
    // As the property's "Create Job" leaves it: the job at the property, pinned there.
    void startFromProperty(LatLng at = kPropertyCentre) {
        notifier_->clearAll();
        AdhocJobParams params = propertyParams(QStringLiteral("A. Owner"));
        params.setPinnedLocation(at.latitude, at.longitude);
        notifier_->setAdhocJobParams(params);
        notifier_->setCreationMethod(Method::PROPERTY_DETAILS_CREATE_BUTTON);
        notifier_->setPinnedLocation(at.latitude, at.longitude);
    }

    // The screen in the host, waited for until its map is ready (or only built).
    PinLocationScreen* open(bool waitForReady = true) {
        // The host owns the screen through its parent; screen_ only watches it and turns null when
        // it is freed. The last collaborator is the way home, which lands in goHome() in place of
        // a real navigator.
        screen_ = new PinLocationScreen(
            PinLocationScreen::Collaborators{notifier_, properties_, geolocation_, permissions_,
                                             clock_,
                                             [this] {
                                                 goHome();
                                             }},
            host_.get());
        host_->layout()->addWidget(screen_);
        host_->show();
        if (waitForReady) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return screen_ && screen_->isMapReady(); },
                                        remainingTestWaitMs()));
            // Readiness isn't rest: the camera may still be on its way to its target, and a tap or
            // positionAt() during the move would give a point that no longer fits the same pixel.
            waitForMoves();
        }
        return screen_;
    }
    // As the navigator does: the home screen takes the place, and the screen is freed.
    void goHome() {
        ++homeVisits_;
        if (screen_) {
            host_->layout()->removeWidget(screen_);
            screen_->hide();
            screen_->deleteLater();
        }
    }
    // The 100 ms after leaving, and the definitions' answer: until as many have been asked
    // for as the test expects.
    void resumeStep(std::size_t asks = 1) {
        // Lets queued work from the way out run before the clock moves; a delay that started only
        // after the advance wouldn't see it pass.
        QCoreApplication::processEvents();
        clock_->advance(PinLocationScreen::kResumeDelay);
        if (asks > 0) {
            EXPECT_TRUE(waitUntil([&] { return asked_.size() >= asks; }, "the definitions asked"));
        } else {
            // Nothing is asked for to wait for: time for a wrong ask to show, which a slow
            // machine only hides, never fails by.
            QTest::qWait(100);
        }
    }
    // A click on the map, once the map has told the tap from a double tap.
    void tapMap(QPoint point) {
        // Declared before the counting object, so the connection is cut before the counter it
        // writes to goes out of scope.
        int taps = 0;
        QObject counting;
        QObject::connect(screen_->mapView(), &mapview::MapView::mapEvent, &counting,
                         [&taps](const mapview::MapEvent& event) {
                             taps += event.kind == mapview::MapEventKind::Tap ? 1 : 0;
                         });
        QTest::mouseClick(screen_->mapView(), Qt::LeftButton, {}, point);
        EXPECT_TRUE(waitUntil([&taps] { return taps > 0; }, "the map's tap"));
    }
    // Until the camera has come to rest after the moves started.
    void waitForMoves() {
        EXPECT_TRUE(waitUntilSteady(
            [this] {
                // A screen that has gone gives the same default camera each time, so the wait sees
                // it as steady instead of following a null pointer.
                return screen_ == nullptr || screen_->mapView() == nullptr
                           ? mapview::MapCamera{}
                           : screen_->mapView()->camera();
            },
            "the map's camera"));
    }
    // Uses the camera as it stands now, so the answer matches a tap only if the camera hasn't
    // moved since.
    LatLng positionAt(QPoint point) const {
        return screen_->mapView()->camera().positionFor(QPointF(point));
    }
    // Undo, redo, delete and "Done" as the bar shows them now.
    std::array<bool, 4> bar() const {
        // Undo and redo are read by whether they have an action, delete and "Done" by whether they
        // are enabled. A single tap on an empty map gives {true, false, true, true}.
        return {screen_->undoButton()->hasAction(), screen_->redoButton()->hasAction(),
                screen_->deleteButton()->isEnabled(), screen_->doneButton()->isEnabled()};
    }
    // Empty when nothing is pinned. Only the first point is returned, so a test that cares about
    // there being just one checks the count itself.
    std::optional<LatLng> pin() const {
        const quillmere::GeometryEditor& editor = screen_->geometryEditor();
        if (editor.currentPoints().empty()) {
            return std::nullopt;
        }
        return editor.currentPoints().front();
    }
    void pressCancel() { QTest::mouseClick(screen_->cancelButton(), Qt::LeftButton); }
    void pressDone() { QTest::mouseClick(screen_->doneButton(), Qt::LeftButton); }
    // Finds the button by its object name. The assertions return from this helper only; the test
    // that called it carries on after a failure, so the checks that follow it may fail too.
    void answerDialog(const QString& button) {
        ASSERT_TRUE(screen_->discardDialog());
        auto* pressed = screen_->discardDialog()->findChild<QPushButton*>(button);
        ASSERT_NE(pressed, nullptr);
        QTest::mouseClick(pressed, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QWidget> host_;
    // Becomes null however the screen ends: through the host, through deleteLater() or through a
    // direct delete in a test. That makes it fit for asking whether the screen is still there.
    QPointer<PinLocationScreen> screen_;
    // Built from the base fixture's services, whose members are constructed before this one.
    std::shared_ptr<CreateAdhocJobCubit> creation_ =
        std::make_shared<CreateAdhocJobCubit>(adhocJobs_, formService_);
    std::shared_ptr<AdhocJobParameterNotifier> notifier_ =
        std::make_shared<AdhocJobParameterNotifier>();
    std::shared_ptr<PinRecordingPropertySelector> properties_ =
        std::make_shared<PinRecordingPropertySelector>();
    std::shared_ptr<ScriptedGeolocation> geolocation_ = std::make_shared<ScriptedGeolocation>();
    std::shared_ptr<ScriptedPermissions> permissions_ = std::make_shared<ScriptedPermissions>();
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    // The definitions' answers, whatever became of the windows.
    QObject recorder_;
    // Grows by one for each report of several definitions, in order, with the creation method the
    // state carried; a missing method is kept as an empty entry.
    std::vector<std::optional<Method>> asked_;
    int homeVisits_ = 0;
};

TEST_F(PinLocationScreenTest, OpenedWithoutAPinNothingIsActiveAndCancelLeavesAtOnce) {
    open();
    EXPECT_EQ(screen_->shapeOptions(), std::vector{quillmere::GeometryType::point});
    // One request and one position asked for at the best accuracy: opening must not ask the user
    // or the device twice.
    EXPECT_EQ(permissions_->requests, 1);
    EXPECT_EQ(geolocation_->accuracies, std::vector{quillmere::LocationAccuracy::best});
    EXPECT_FALSE(pin());
    EXPECT_EQ(bar(), (std::array{false, false, false, false}));
    EXPECT_EQ(screen_->appBar()->height(), 72);
    EXPECT_FALSE(screen_->hasChanges());

    pressCancel();
    EXPECT_EQ(homeVisits_, 1);
    // No race with real time: the clock stands still until resumeStep() moves it.
    EXPECT_TRUE(asked_.empty()) << "the flow resumes only 100 ms later";
    resumeStep();
    EXPECT_EQ(asked_, (std::vector<std::optional<Method>>{Method::MAP_SCREEN_PLUS_BUTTON}));
    EXPECT_FALSE(notifier_->hasPinnedLocation());
}

TEST_F(PinLocationScreenTest, OpenedWithAPinItShowsAndCancelStillLeavesAtOnce) {
    startFromPlusButton(true);
    open();
    ASSERT_TRUE(pin());
    EXPECT_TRUE(near(*pin(), kPinned));
    // The pin it was opened with can be deleted or confirmed, but it isn't a step to undo. That is
    // why "Cancel" finds no changes and needs no dialog.
    EXPECT_EQ(bar(), (std::array{false, false, true, true}));
    pressCancel();
    EXPECT_EQ(homeVisits_, 1);
    // The screen may already have been freed by now, so the pointer is tested before the dialog.
    EXPECT_FALSE(screen_ && screen_->discardDialog());
    resumeStep();
    EXPECT_EQ(asked_.size(), 1u);
    EXPECT_TRUE(near({*notifier_->pinnedLatitude(), *notifier_->pinnedLongitude()}, kPinned));
}

TEST_F(PinLocationScreenTest, EveryRecordedStepCountsAsAChangeAndCancelThenAsks) {
    struct Case {
        const char* name;
        bool pinned;
        std::function<void()> steps;
        std::array<bool, 4> bar;
    };
    // The undone tap is the telling case: the map is as empty as at the start, yet a redo remains,
    // and that alone must count as a change. What counts is the recorded steps, not a comparison
    // of the first and last pin.
    const std::vector<Case> cases{
        {"one tap", false,
         [this] {
             tapMap({120, 300});
         },
         std::array{true, false, true, true}},
        {"a tap undone", false,
         [this] {
             tapMap({120, 300});
             QTest::mouseClick(screen_->undoButton(), Qt::LeftButton);
         },
         std::array{false, true, false, false}},
        {"the pin deleted", true,
         [this] { QTest::mouseClick(screen_->deleteButton(), Qt::LeftButton); },
         std::array{true, false, false, false}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        startFromPlusButton(each.pinned);
        open();
        each.steps();
        EXPECT_EQ(bar(), each.bar);
        EXPECT_TRUE(screen_->hasChanges());
        pressCancel();
        // Holds for each case without a reset, since every case answers the dialog with "Cancel"
        // and none goes home.
        EXPECT_EQ(homeVisits_, 0);
        ASSERT_TRUE(screen_->discardDialog());
        EXPECT_EQ(screen_->discardDialog()->windowTitle(), QStringLiteral("Discard changes?"));
        EXPECT_EQ(
            screen_->discardDialog()->findChild<QLabel*>(QStringLiteral("alertDialogText"))->text(),
            QStringLiteral("Are you sure you want to discard changes?"));
        answerDialog(QStringLiteral("Cancel"));
        // Freed directly, since no way home has done it; this also takes it out of the host's
        // layout, which the next case uses again.
        delete screen_;
    }
}

TEST_F(PinLocationScreenTest, TheDialogKeepsTheScreenOrDiscardsWithoutStoring) {
    open();
    tapMap({150, 320});
    const LatLng tapped = *pin();

    // Its "Cancel", then a dismissal beside it: the screen stays with its pin.
    pressCancel();
    answerDialog(QStringLiteral("Cancel"));
    EXPECT_FALSE(screen_->discardDialog());
    pressCancel();
    // Closes the dialog without any button, which must count as staying, just like its "Cancel".
    screen_->discardDialog()->reject();
    QCoreApplication::processEvents();
    EXPECT_EQ(homeVisits_, 0);
    ASSERT_TRUE(screen_);
    EXPECT_TRUE(near(*pin(), tapped));

    pressCancel();
    answerDialog(PinLocationScreen::kDiscard);
    EXPECT_EQ(homeVisits_, 1);
    resumeStep();
    EXPECT_FALSE(notifier_->hasPinnedLocation());
    // The plus button's start gave the parameters no position, so one found here could only have
    // come from the discarded tap.
    EXPECT_FALSE(notifier_->adhocJobParams()->latitude);
    EXPECT_EQ(asked_, (std::vector<std::optional<Method>>{Method::MAP_SCREEN_PLUS_BUTTON}));
}

TEST_F(PinLocationScreenTest, DoneStoresTheLastTappedPointInTheNotifierAndTheParameters) {
    open();
    tapMap({100, 250});
    tapMap({220, 400});
    // Worked out before "Done" is pressed, while the screen and its camera are still there.
    const LatLng last = positionAt({220, 400});
    ASSERT_TRUE(pin());
    EXPECT_TRUE(near(*pin(), last));
    // The second tap moves the pin; it doesn't add a point to it.
    EXPECT_EQ(screen_->geometryEditor().currentPoints().size(), 1u);

    pressDone();
    EXPECT_EQ(homeVisits_, 1);
    ASSERT_TRUE(notifier_->hasPinnedLocation());
    EXPECT_TRUE(near({*notifier_->pinnedLatitude(), *notifier_->pinnedLongitude()}, last));
    const AdhocJobParams& params = *notifier_->adhocJobParams();
    EXPECT_TRUE(near({*params.latitude, *params.longitude}, last));
    resumeStep();
    EXPECT_EQ(asked_, (std::vector<std::optional<Method>>{Method::MAP_SCREEN_PLUS_BUTTON}));
}

TEST_F(PinLocationScreenTest, TheResumeStepsMethodFollowsTheWayOutAndTheFlow) {
    struct Case {
        const char* name;
        bool fromProperty;
        // 0: unchanged "Cancel", 1: "Discard", 2: "Done".
        int way;
        Method asked;
    };
    // The odd one is "property, unchanged": it resumes as if from the map's plus button although
    // the flow began at the property. Discarding or saving keeps the property's method. From the
    // map, all three ways give the same method.
    const std::vector<Case> cases{
        {"map, unchanged", false, 0, Method::MAP_SCREEN_PLUS_BUTTON},
        {"map, discarded", false, 1, Method::MAP_SCREEN_PLUS_BUTTON},
        {"map, done", false, 2, Method::MAP_SCREEN_PLUS_BUTTON},
        {"property, unchanged", true, 0, Method::MAP_SCREEN_PLUS_BUTTON},
        {"property, discarded", true, 1, Method::PROPERTY_DETAILS_CREATE_BUTTON},
        {"property, done", true, 2, Method::PROPERTY_DETAILS_CREATE_BUTTON},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        asked_.clear();
        properties_->selected.clear();
        homeVisits_ = 0;
        if (each.fromProperty) {
            startFromProperty();
        } else {
            startFromPlusButton(true);
        }
        open();
        // Ways 1 and 2 need a change: without this tap "Cancel" would leave at once and there
        // would be no dialog to answer.
        if (each.way > 0) {
            tapMap({200, 350});
        }
        if (each.way == 2) {
            pressDone();
        } else {
            pressCancel();
            if (each.way == 1) {
                answerDialog(PinLocationScreen::kDiscard);
            }
        }
        EXPECT_EQ(homeVisits_, 1);
        // The property is selected in the resume step too, so leaving alone must not have done it
        // yet. Afterwards it is selected once, and only for a flow that began at a property.
        EXPECT_TRUE(properties_->selected.empty());
        resumeStep();
        EXPECT_EQ(asked_, (std::vector<std::optional<Method>>{each.asked}));
        EXPECT_EQ(properties_->selected, each.fromProperty ? std::vector<std::int64_t>{kProperty}
                                                           : std::vector<std::int64_t>{});
    }
}

TEST_F(PinLocationScreenTest, ASecondWayOutWhileLeavingDoesNothing) {
    startFromPlusButton(true);
    open();
    QPointer<PinLocationScreen> kept = screen_;
    // The navigator frees the screen only once the handler has returned.
    kept->save();
    kept->save();
    kept->checkIfChanges();
    EXPECT_EQ(homeVisits_, 1);
    resumeStep();
    EXPECT_EQ(asked_.size(), 1u);
}

TEST_F(PinLocationScreenTest, AfterTheScreenHasGoneOnlyCancelStillResumes) {
    struct Case {
        const char* name;
        bool done;
        std::size_t asked;
    };
    // Once the view tree the screen was in has gone, "Done" has no holder to read; "Cancel"
    // took its holder before leaving.
    for (const Case& each : {Case{"cancel", false, 1}, Case{"done", true, 0}}) {
        SCOPED_TRACE(each.name);
        asked_.clear();
        startFromPlusButton(true);
        open();
        if (each.done) {
            pressDone();
        } else {
            pressCancel();
        }
        // The screen was taken out of the layout but is still a child of the host, so it is
        // destroyed here together with the provider, before the clock has moved.
        host_.reset();
        // For "done" this expects 0, which takes the branch that waits a fixed time and then finds
        // nothing asked.
        resumeStep(each.asked);
        EXPECT_EQ(asked_.size(), each.asked);
        makeHost();
    }
}

TEST_F(PinLocationScreenTest, TheMapStartsAtZoom16AndMovesToItsTargetAt18) {
    struct Case {
        const char* name;
        std::function<void()> start;
        LatLng initial;
        LatLng target;
    };
    // Start and target differ only for "map, pinned": the map opens at the device and travels to
    // the pin. The other cases stay where they start and only zoom in from 16 to 18.
    const std::vector<Case> cases{
        {"map, nothing pinned", [this] { startFromPlusButton(false); }, latLngOf(kDevice),
         latLngOf(kDevice)},
        {"map, pinned", [this] { startFromPlusButton(true); }, latLngOf(kDevice), kPinned},
        {"property, first time", [this] { startFromProperty(); }, kPropertyCentre, kPropertyCentre},
        {"property, pinned again",
         [this] {
             startFromProperty();
             // Overwrites both copies of the property's point, as a second visit with a pin of the
             // user's own would find them; the property's centre must then play no part.
             notifier_->setPinnedLocation(kPinned.latitude, kPinned.longitude);
             notifier_->adhocJobParams()->setPinnedLocation(kPinned.latitude, kPinned.longitude);
         },
         kPinned, kPinned},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.start();
        EXPECT_TRUE(
            near(PinLocationCamera::initialLocation(*notifier_, latLngOf(kDevice)), each.initial));
        open(false);
        ASSERT_TRUE(QTest::qWaitFor([this] { return screen_->mapShown(); }, remainingTestWaitMs()));
        // The map view's own start, before any move.
        EXPECT_EQ(screen_->mapView()->options().initialZoom, 16);
        EXPECT_TRUE(near(screen_->mapView()->options().initialCenter, each.initial));
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return screen_->isMapReady(); }, remainingTestWaitMs()));
        EXPECT_TRUE(waitUntil(
            [&] {
                const mapview::MapCamera& camera = screen_->mapView()->camera();
                return near(camera.center(), each.target) && camera.zoom() == 18;
            },
            "the move to the target"));
        EXPECT_TRUE(near(screen_->mapView()->camera().center(), each.target));
        EXPECT_DOUBLE_EQ(screen_->mapView()->camera().zoom(), 18);
        delete screen_;
    }
}

TEST_F(PinLocationScreenTest, TheLocationButtonComesWithReadinessAndKeepsTheZoom) {
    // With no last known position and the current one held back, the screen has nothing to centre
    // a map on.
    geolocation_->held = true;
    geolocation_->lastKnown.reset();
    open(false);
    // Waiting for a position: neither map nor button. Time for a wrong map to show, which a
    // slow machine only hides, never fails by.
    QTest::qWait(50);
    EXPECT_FALSE(screen_->mapShown());
    EXPECT_TRUE(screen_->progressIndicator()->isVisible());
    geolocation_->lastKnown = kDevice;
    geolocation_->held = false;
    ASSERT_TRUE(QTest::qWaitFor([this] { return screen_->mapShown(); }, remainingTestWaitMs()));
    // The map may already be ready by the time the wait above returns, so the hidden button is
    // checked only if that moment was caught.
    if (!screen_->isMapReady()) {
        EXPECT_FALSE(screen_->locationButton()->isVisible());
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return screen_->isMapReady(); }, remainingTestWaitMs()));
    waitForMoves();
    EXPECT_TRUE(screen_->locationButton()->isVisible());
    // 15 differs from the 18 that opening ends at, so the check below shows that the button keeps
    // the user's zoom and doesn't go back to the opening one.
    static_cast<void>(screen_->controller()->jumpTo(latLngOf(kDevice), 15));
    geolocation_->current = kElsewhere;
    QTest::mouseClick(screen_->locationButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil(
        [this] { return near(screen_->mapView()->camera().center(), latLngOf(kElsewhere)); },
        "the move to the new position"));
    EXPECT_TRUE(near(screen_->mapView()->camera().center(), latLngOf(kElsewhere)));
    EXPECT_DOUBLE_EQ(screen_->mapView()->camera().zoom(), 15);
    EXPECT_TRUE(near(*screen_->currentPosition(), latLngOf(kElsewhere)));

    // A refused request leaves the camera.
    geolocation_->current.reset();
    QTest::mouseClick(screen_->locationButton(), Qt::LeftButton);
    // Nothing follows the refusal to wait for: time for a wrong move to show, which a slow
    // machine only hides, never fails by.
    QTest::qWait(mapview::AnimatedMapController::kDefaultDurationMs + 200);
    EXPECT_TRUE(near(screen_->mapView()->camera().center(), latLngOf(kElsewhere)));
}

TEST_F(PinLocationScreenTest, WithoutAnyPositionTheMapOpensOnTheStoredOrDefaultCentre) {
    struct Case {
        const char* name;
        std::optional<LatLng> stored;
        LatLng centre;
    };
    const std::vector<Case> cases{
        {"stored position", LatLng{-36.85, 174.76}, LatLng{-36.85, 174.76}},
        {"nothing stored", std::nullopt, PinLocationCamera::kDefaultCentre},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The preferences are one shared instance, so values from the case before must go first,
        // or "nothing stored" would find the earlier position.
        SharedPreferences::instance().remove(RegistrationLocalStorage::kLatitude);
        SharedPreferences::instance().remove(RegistrationLocalStorage::kLongitude);
        if (each.stored) {
            SharedPreferences::instance().setDouble(RegistrationLocalStorage::kLatitude,
                                                    each.stored->latitude);
            SharedPreferences::instance().setDouble(RegistrationLocalStorage::kLongitude,
                                                    each.stored->longitude);
        }
        // All three sources are shut: no last known position, a current one that throws and a
        // refused permission. Only the stored position or the default centre is left.
        geolocation_->lastKnown.reset();
        geolocation_->current.reset();
        permissions_->refused = true;
        open();
        EXPECT_FALSE(screen_->currentPosition());
        EXPECT_TRUE(near(screen_->mapView()->camera().center(), each.centre));
        // The user can still pin.
        tapMap({200, 300});
        EXPECT_TRUE(screen_->doneButton()->isEnabled());
        delete screen_;
    }
}

TEST_F(PinLocationScreenTest, ARefusedPermissionKeepsTheLastKnownPositionAndTheScreenUsable) {
    permissions_->refused = true;
    // Only the last known position still answers, as it keeps its default, kDevice.
    geolocation_->current.reset();
    open();
    ASSERT_TRUE(screen_->currentPosition());
    EXPECT_TRUE(near(*screen_->currentPosition(), latLngOf(kDevice)));
    tapMap({200, 300});
    pressDone();
    EXPECT_EQ(homeVisits_, 1);
}

TEST_F(PinLocationScreenTest, APositionThatComesAfterTheScreenHasClosedIsDropped) {
    geolocation_->held = true;
    open(false);
    // Makes sure the request is really waiting before the screen is deleted; otherwise there would
    // be no late answer to drop.
    ASSERT_TRUE(
        waitUntil([this] { return !geolocation_->accuracies.empty(); }, "the position asked for"));
    delete screen_;
    // The waiting request now finishes with a valid position, though the screen that asked for it
    // no longer exists.
    geolocation_->held = false;
    // Time for a wrong second ask to show, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    EXPECT_EQ(geolocation_->accuracies.size(), 1u);
}

TEST_F(PinLocationScreenTest, TheBarIsTallerOnATablet) {
    // Resized before opening, so the screen is laid out at this width from the start. At the
    // host's usual 412 the bar is 72 high.
    host_->resize(1280, 800);
    open();
    EXPECT_EQ(screen_->appBar()->height(), 100);
}

}  // namespace pin_location_cases

}  // namespace tarnwell::testing
