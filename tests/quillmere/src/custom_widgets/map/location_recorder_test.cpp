// The floating track recorder in a window's overlay, with the engine's device services faked and
// its files on a real temporary folder.
#include "quillmere/src/custom_widgets/map/location_recorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/custom_widgets/map/location_tracker_pill.h"
#include "quillmere/src/custom_widgets/map/panel_clearance.h"
#include "quillmere/src/custom_widgets/map/track_file_writer.h"
#include "quillmere/src/custom_widgets/map/track_record_format.h"
#include "quillmere/src/custom_widgets/map/tracker_round_button.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/global/overlay_manager.h"
#include "quillmere/src/reusable_widgets/overlay_layer_widget.h"
#include "support/element_fixture.h"
#include "support/fake_device_services.h"
#include "support/fake_file_path_manager.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace quillmere::testing {
namespace {

using tarnwell::testing::finish;

// Runs the recorder through its public calls and a fake position stream, then checks the bytes of
// its track file, the exported files, the stored answer and where the panel stands. showRecorder()
// puts it into the window's overlay and usually waits until its file path is known; playPause()
// and stop() drive it, and give() hands it positions. File work finishes later than the call that
// causes it, so tests wait with writesLanded() or for an exported file before they read. The
// registry holds the track's path and date, and changes_ counts how often the recorder told the
// question. The PanelClearance test stands apart: it checks plain rectangles without a window.
const DateTime kRecorderTime = DateTime::local(2024, 3, 5, 9, 7, 9, 123);
const QString kTrackKey = QStringLiteral("walk");

// Numbers whose decimal texts are exact.
Position fixNumber(int index) {
    // Steps of 1/16 and 1/8 are exact in binary and short in decimal: index 1 gives latitude
    // -41.0625, longitude 174.125 and altitude 11. The largest index used, 40, gives longitude
    // 179, still below 180.
    return {-41.0 - index / 16.0, 174.0 + index / 8.0, 10.0 + index, 3.0, 90.0, 1.5};
}

QByteArray recordOf(int index) {
    // Expected bytes come from the same formatter the engine provides, so these comparisons check
    // which records are written and in what order, not the format of one record.
    return TrackRecordFormat::record(fixNumber(index), kRecorderTime);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so this alone cannot tell an absent file from
    // an empty one; tests ask QFileInfo::exists() for that.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LocationRecorderTest : public RegistryFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // The folder carries the job id set on the registry below, which is why trackPath()
        // expects the file under media/100/map.
        ASSERT_TRUE(QDir(folder_.path()).mkpath("media/100/map"));
        ASSERT_TRUE(QDir(folder_.path()).mkpath("Downloads"));
        MapSettings settings;
        settings.distanceFilter = 2;
        FormsEngine::create(FormsEngineSettings{settings});
        registry->setJobId(100);
        registry->setFilePathManager(std::make_shared<FakeFilePathManager>(mediaFolder()));
        // A clock that stands still lets createdDate and the time in each record be compared for
        // equality.
        registry->setClock([] { return kRecorderTime; });
        services_.folders->downloads = folder_.filePath("Downloads");
        // The expected panel places in the tests are worked out from this size.
        window_.resize(390, 844);
        window_.show();
    }
    void TearDown() override {
        // The overlay manager is a single instance that outlives the test, so its overlay has to
        // go before window_ does. Delivering events then lets queued work run while the window and
        // the fakes still exist.
        OverlayManager::instance().deleteOverlay();
        deliverEvents();
    }

    QString mediaFolder() const { return folder_.filePath("media"); }
    QString trackPath() const { return folder_.filePath("media/100/map/location.txt"); }
    QString downloaded(const QString& name) const { return folder_.filePath("Downloads/" + name); }

    // A recorder shown through the overlay manager, its track file known.
    LocationRecorder* showRecorder(bool waitForFile = true) {
        const ElementContext context(&window_, kPhonePortrait, standInTheme());
        ViewBuilder builder = [this](ViewContext& where) -> std::unique_ptr<ElementView> {
            // Casting to a reference throws std::bad_cast if the context is of another kind, so a
            // wrong context fails at once.
            auto* parent = dynamic_cast<ElementContext&>(where).parent();
            return std::make_unique<ElementWidgetView>(new LocationRecorder(
                RegistryField(kTrackKey, *registry), [this] { ++changes_; }, standInTheme(),
                parent));
        };
        OverlayManager::instance().showOverlay(100, context, std::move(builder));
        const std::vector<QWidget*> views = OverlayLayerWidget::of(&window_)->entryViews();
        // The newest overlay entry is last. With no entry, or one of another type, the result is
        // null.
        auto* recorder = views.empty() ? nullptr : qobject_cast<LocationRecorder*>(views.back());
        // The path arrives only once the event loop runs. Callers pass false when it is expected
        // to stay empty, as the wait would then use up the test's time and fail.
        if (recorder && waitForFile) {
            EXPECT_TRUE(QTest::qWaitFor([recorder] { return !recorder->trackerPath().isEmpty(); },
                                        tarnwell::testing::remainingTestWaitMs()));
        }
        return recorder;
    }
    void writesLanded() {
        // The writer is looked up by the track's path, so this waits for the recorder's own queue.
        // Call it before reading the file; the events delivered afterwards let replies to the
        // finished writes arrive.
        EXPECT_TRUE(finish(TrackFileWriter::forFile(trackPath())->drained()));
        deliverEvents();
    }
    FakeGeolocation& geolocation() { return *services_.geolocation; }

    FakeDeviceServices services_;
    QTemporaryDir folder_;
    QWidget window_;
    // Goes up each time the recorder runs the callback given to it in showRecorder().
    int changes_ = 0;
};

TEST_F(LocationRecorderTest, AssignsTheJobsTrackFileAsTheQuestionsValueAndAsksForPermission) {
    LocationRecorder* recorder = showRecorder();
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->trackerPath(), trackPath());
    EXPECT_EQ(registry->getValue(kTrackKey),
              Value(ValueMap{{"path", trackPath()}, {"createdDate", kRecorderTime}}));
    EXPECT_FALSE(services_.permissions->requests.empty());
    EXPECT_EQ(services_.permissions->requests.front(), Permission::locationWhenInUse);
    EXPECT_EQ(recorder->trackingState(), LocationTrackingState::paused);
}

TEST_F(LocationRecorderTest, KeepsTheFileItAlreadyHas) {
    // Path and date both differ from what a fresh assignment would give, so either being replaced
    // would show. The file itself is not created: the stored path is kept without it.
    const QString earlier = mediaFolder() + "/100/map/0/location.txt";
    const DateTime assigned = DateTime::local(2024, 1, 2, 3, 4, 5);
    registry->setValue(kTrackKey, ValueMap{{"path", earlier}, {"createdDate", assigned}});
    LocationRecorder* recorder = showRecorder();
    EXPECT_EQ(recorder->trackerPath(), earlier);
    EXPECT_EQ(registry->getValue(kTrackKey),
              Value(ValueMap{{"path", earlier}, {"createdDate", assigned}}));
}

TEST_F(LocationRecorderTest, StartsAtTheLowerMiddleAndMovesThereWhenTheWindowTurns) {
    LocationRecorder* recorder = showRecorder();
    EXPECT_EQ(recorder->panelPosition(), QPointF(390 / 2.0 - 80, 844 - 160));
    // The first build's orientation check moves it right after.
    ASSERT_TRUE(QTest::qWaitFor([recorder] { return recorder->pos() == QPoint(95, 684); },
                                tarnwell::testing::remainingTestWaitMs()));

    // Still taller than wide, so nothing is placed anew; a new calculation would have given (100,
    // 540).
    window_.resize(400, 700);
    deliverEvents();
    EXPECT_EQ(recorder->pos(), QPoint(95, 684)) << "the same shape keeps the place";

    // Now wider than tall, so the place is worked out again: 1280 / 2 - 100 = 540 and 800 - 160 =
    // 640. Turning back below gives 300 and 1120 in the same way.
    window_.resize(1280, 800);
    ASSERT_TRUE(QTest::qWaitFor([recorder] { return recorder->pos() == QPoint(540, 640); },
                                tarnwell::testing::remainingTestWaitMs()));
    window_.resize(800, 1280);
    ASSERT_TRUE(QTest::qWaitFor([recorder] { return recorder->pos() == QPoint(300, 1120); },
                                tarnwell::testing::remainingTestWaitMs()));
}

TEST_F(LocationRecorderTest, DraggingMovesACopyAndDropsThePanelWhereTheCopyIs) {
    LocationRecorder* recorder = showRecorder();
    // The drag must not start before this first move, or the panel would set off from another
    // place than the numbers below assume.
    ASSERT_TRUE(QTest::qWaitFor([recorder] { return recorder->pos() == QPoint(95, 684); },
                                tarnwell::testing::remainingTestWaitMs()));
    LocationTrackerPill* pill = recorder->content();
    const QPoint grab(8, 30);
    QTest::mousePress(pill, Qt::LeftButton, {}, grab);
    QTest::mouseMove(pill, grab + QPoint(30, -200));
    // The pill stays put while the copy moves, so each offset counts from the press and not from
    // the previous move. The last one, (-60, -400), takes the copy from (95, 684) to (35, 284).
    QTest::mouseMove(pill, grab + QPoint(-60, -400));
    ASSERT_NE(recorder->dragCopy(), nullptr);
    EXPECT_EQ(recorder->dragCopy()->alpha(), LocationRecorder::kDragCopyAlpha);
    EXPECT_EQ(recorder->dragCopy()->shownLook().background.alpha(), 60);
    EXPECT_EQ(recorder->dragCopy()->pos(), QPoint(95 - 60, 684 - 400));
    EXPECT_TRUE(pill->isHollow());
    EXPECT_FALSE(pill->playPauseButton()->isVisible());

    QTest::mouseRelease(pill, Qt::LeftButton, {}, grab + QPoint(-60, -400));
    EXPECT_EQ(recorder->dragCopy(), nullptr);
    EXPECT_FALSE(pill->isHollow());
    EXPECT_EQ(recorder->panelPosition(), QPointF(35, 284));
    EXPECT_EQ(recorder->pos(), QPoint(35, 284));

    // Turning the window brings it back to the lower middle.
    window_.resize(844, 390);
    // The dropped place is not carried over to the new shape: 844 / 2 - 100 = 322 and 390 - 160 =
    // 230.
    ASSERT_TRUE(QTest::qWaitFor([recorder] { return recorder->pos() == QPoint(322, 230); },
                                tarnwell::testing::remainingTestWaitMs()));
}

TEST(PanelClearanceTest, TheNearestClearPlaceInsideTheBounds) {
    const QRect bounds(0, 0, 400, 800);
    const QSize panel(160, 96);
    struct Case {
        const char* name;
        QPoint wanted;
        std::vector<QRect> controls;
        QPoint expected;
    };
    // The panel keeps 8 pixels from a control and takes the shortest move that fits the bounds.
    // For the button at y 660, going above means 660 - 8 - 96 = 556, a move of 44, while going
    // below means 716, a move of 116. At y 60, above would be -44 and outside, so it goes below.
    // Over the row at y 700 the panel ends at 696 without touching it, but 4 pixels is too close,
    // and below would pass the bottom edge at 800. Beside the narrow button, the left would need x
    // = -28, so it goes right.
    const Case cases[] = {
        {"nothing under it", {120, 600}, {QRect(0, 0, 400, 40)}, {120, 600}},
        {"a button under its lower half: above it",
         {120, 600},
         {QRect(150, 660, 100, 48)},
         {120, 660 - 8 - 96}},
        {"a button under its top: below it",
         {120, 600},
         {QRect(150, 580, 100, 30)},
         {120, 610 + 8}},
        {"a button too close to pass above it: below it",
         {120, 40},
         {QRect(150, 60, 100, 48)},
         {120, 108 + 8}},
        {"a row of buttons across, too low to pass below: above the row",
         {120, 600},
         {QRect(0, 700, 190, 48), QRect(210, 700, 190, 48)},
         {120, 700 - 8 - 96}},
        {"a narrow button beside a wide gap: to its side",
         {120, 300},
         {QRect(140, 0, 40, 800)},
         {180 + 8, 300}},
        {"nowhere clear: it stays", {120, 600}, {QRect(0, 0, 400, 800)}, {120, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint placed =
            PanelClearance::clearPlace(QRect(c.wanted, panel), bounds, c.controls);
        EXPECT_EQ(placed, c.expected);
    }
}

// The panel keeps off a screen's "Done", whether the button is there first or comes later, and
// goes back to its own place once the button has gone.
TEST_F(LocationRecorderTest, KeepsClearOfTheControlsOfTheScreenUnderIt) {
    auto* screen = new QWidget(&window_);
    screen->setGeometry(window_.rect());
    screen->show();
    auto* done = new QPushButton(QStringLiteral("Done"), screen);
    // This overlaps the place at (95, 684) where the panel wants to stand.
    done->setGeometry(95, 700, 200, 48);
    done->show();
    const auto panelCovers = [](const LocationRecorder* recorder, const QWidget* control) {
        // The two widgets have different parents, so both rectangles are brought into window
        // coordinates before they are compared.
        const QRect controlRect(control->mapTo(control->window(), QPoint()), control->size());
        return QRect(recorder->mapTo(recorder->window(), QPoint()), recorder->size())
            .intersects(controlRect);
    };

    LocationRecorder* recorder = showRecorder();
    // After the first build's orientation check, its place is the lower middle; it stands
    // elsewhere.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // panelPosition() is the place the panel wants and pos() is where it stands. Keeping clear
        // changes only the second, which is how the panel can find its way back.
        return recorder->panelPosition() == QPointF(95, 684) && recorder->isVisible()
               && !panelCovers(recorder, done);
    })) << "the panel covers the button that was there first";
    // childAt() returns the topmost widget at the point, so this shows that neither the panel nor
    // the overlay around it takes the button's clicks.
    EXPECT_TRUE(window_.childAt(done->geometry().center()) == done);

    done->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->pos() == QPoint(95, 684); }))
        << "back at its place once the button has gone";

    // Another screen takes the place of the first, with its own "Done" under the panel.
    screen->hide();
    auto* next = new QWidget(&window_);
    next->setGeometry(window_.rect());
    auto* nextDone = new QPushButton(QStringLiteral("Done"), next);
    // The button spans the full width, so there is no room beside it and the panel has to go above
    // or below.
    nextDone->setGeometry(0, 690, 390, 48);
    next->show();
    // A widget made later lies above its siblings, the overlay included. Lowering it puts the
    // panel back on top, as it would be over a real screen.
    next->lower();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panelCovers(recorder, nextDone); }))
        << "the panel covers the button that came later";
    EXPECT_TRUE(QRect(QPoint(), window_.size()).contains(recorder->geometry()));

    // A disabled control takes no tap, so the panel may stand on it.
    nextDone->setEnabled(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->pos() == QPoint(95, 684); }));
}

TEST_F(LocationRecorderTest, RunningAndPausedLooksAndTheDisplayHeldOnlyWhileRunning) {
    LocationRecorder* recorder = showRecorder();
    LocationTrackerPill* pill = recorder->content();
    const EngineTheme theme = *standInTheme();
    EXPECT_EQ(pill->targetLook().background, theme.colorScheme.surface);
    EXPECT_EQ(pill->targetLook().borderWidth, 0);
    EXPECT_EQ(pill->playPauseButton()->symbol(), TrackerRoundButton::Symbol::play);

    recorder->playPause();
    EXPECT_EQ(recorder->trackingState(), LocationTrackingState::running);
    EXPECT_EQ(pill->targetLook().background, theme.colorScheme.shadow);
    EXPECT_EQ(pill->targetLook().border, theme.colorScheme.primary);
    EXPECT_EQ(pill->targetLook().borderWidth, LocationTrackerPill::kRunningBorderWidth);
    EXPECT_EQ(pill->playPauseButton()->symbol(), TrackerRoundButton::Symbol::pause);
    EXPECT_EQ(pill->playPauseButton()->circleColor(), theme.colorScheme.primary);
    EXPECT_EQ(pill->stopButton()->circleColor(), theme.colorScheme.error);
    // The target look changes at once, as checked above, while the shown look catches up only as
    // the event loop runs.
    ASSERT_TRUE(QTest::qWaitFor([pill] { return pill->shownLook() == pill->targetLook(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(services_.keepAwake->calls, std::vector<bool>{true});

    recorder->playPause();
    EXPECT_EQ(recorder->trackingState(), LocationTrackingState::paused);
    EXPECT_EQ(pill->playPauseButton()->symbol(), TrackerRoundButton::Symbol::play);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(services_.keepAwake->calls, (std::vector<bool>{true, false}));

    recorder->playPause();
    recorder->stop();
    // Stopping a running recorder releases the display once: one more pair of calls and no second
    // false.
    EXPECT_EQ(services_.keepAwake->calls, (std::vector<bool>{true, false, true, false}));
}

TEST_F(LocationRecorderTest, PrimaryAndSurfaceContainersTakeTheirPlaceWhenTheThemeHasThem) {
    EngineTheme theme = *standInTheme();
    theme.colorScheme.primaryContainer = QColor(0xD9, 0xC6, 0xFF);
    theme.colorScheme.surfaceContainer = QColor(0xF3, 0xF0, 0xF7);
    EXPECT_EQ(LocationTrackerPill::lookFor(true, theme, 255).border, QColor(0xD9, 0xC6, 0xFF));
    EXPECT_EQ(LocationTrackerPill::lookFor(false, theme, 255).background, QColor(0xF3, 0xF0, 0xF7));
    EXPECT_EQ(LocationTrackerPill::lookFor(false, theme, 60).background.alpha(), 60);
}

TEST_F(LocationRecorderTest, TheMarkerPrecedesAFixThatComesAtOnceAndABurstLandsInOrder) {
    LocationRecorder* recorder = showRecorder();
    // This position is delivered as soon as the stream opens, so the marker has to be queued
    // before the stream is asked for, or the record would come first in the file.
    geolocation().atOnce = {fixNumber(0)};
    recorder->playPause();
    ASSERT_EQ(geolocation().opened.size(), 1u);
    EXPECT_EQ(geolocation().opened[0].accuracy, LocationAccuracy::high);
    EXPECT_EQ(geolocation().opened[0].distanceFilter, 2.0);
    ASSERT_TRUE(QTest::qWaitFor([recorder] { return recorder->isRecorded(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // No events are handled between these calls, so positions arrive faster than they can be seen
    // to be written. The file must still hold the marker and all 41 records, 0 to 40, in order.
    for (int index = 1; index <= 40; ++index) {
        geolocation().current->give(fixNumber(index));
    }
    writesLanded();
    QByteArray expected("&");
    for (int index = 0; index <= 40; ++index) {
        expected += recordOf(index);
    }
    EXPECT_EQ(fileBytes(trackPath()), expected);
}

TEST_F(LocationRecorderTest, EachRunStartsWithItsOwnMarkerAndPausesTellTheQuestion) {
    LocationRecorder* recorder = showRecorder();
    recorder->playPause();
    geolocation().current->give(fixNumber(1));
    geolocation().current->give(fixNumber(2));
    recorder->playPause();
    // The pause closes the stream, and the next run opens a new one.
    EXPECT_FALSE(recorder->hasPositionStream());
    writesLanded();
    EXPECT_EQ(changes_, 1);

    recorder->playPause();
    recorder->playPause();  // a run without positions leaves a lone marker
    recorder->playPause();
    geolocation().current->give(fixNumber(3));
    recorder->playPause();
    writesLanded();
    // Each play writes one "&": the first run has records 1 and 2, the second has none, and the
    // third has record 3, hence the two markers side by side.
    EXPECT_EQ(fileBytes(trackPath()), "&" + recordOf(1) + recordOf(2) + "&&" + recordOf(3));
    // All three pauses tell the question, even the one after the empty run, because the track
    // already holds positions by then. The next test shows the other case: with no position so
    // far, a pause tells nobody.
    EXPECT_EQ(changes_, 3);
}

TEST_F(LocationRecorderTest, PausingBeforeAnyPositionDoesNotTellTheQuestion) {
    LocationRecorder* recorder = showRecorder();
    recorder->playPause();
    recorder->playPause();
    writesLanded();
    EXPECT_EQ(changes_, 0);
    EXPECT_EQ(fileBytes(trackPath()), "&");
}

TEST_F(LocationRecorderTest, ARunningPanelSaysItWaitsForAFixUntilThePositionComes) {
    LocationRecorder* recorder = showRecorder();
    LocationTrackerPill* pill = recorder->content();
    const auto noteShown = [pill] {
        return pill->awaitingFixLabel()->isVisible();
    };
    EXPECT_FALSE(noteShown());
    recorder->playPause();
    EXPECT_TRUE(noteShown());
    EXPECT_EQ(pill->awaitingFixLabel()->text(), QStringLiteral("Waiting for a position fix"));
    geolocation().current->give(fixNumber(1));
    // No events are delivered in between, so the note has to go within the call that hands over
    // the position.
    EXPECT_FALSE(noteShown());
    recorder->playPause();
    EXPECT_FALSE(noteShown());
    // Each run waits for its own fix; one that never comes keeps the note until the pause.
    recorder->playPause();
    EXPECT_TRUE(noteShown());
    // This turns the window from tall to wide, which makes the panel rebuild in the middle of a
    // run.
    window_.resize(800, 600);
    deliverEvents();
    EXPECT_TRUE(noteShown()) << "a rebuild hid the note";
    recorder->playPause();
    EXPECT_FALSE(noteShown());
}

TEST_F(LocationRecorderTest, StopRemovesThePanelTellsTheQuestionAndExportsTheFile) {
    LocationRecorder* recorder = showRecorder();
    recorder->playPause();
    geolocation().current->give(fixNumber(1));
    // The recorder is deleted some time after stop(), so the plain pointer must not be used from
    // there on; the QPointer turns null by itself and proves the deletion.
    const QPointer<LocationRecorder> watched(recorder);
    recorder->stop();
    EXPECT_FALSE(OverlayManager::instance().getOverlay().has_value());
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFileInfo::exists(downloaded("location.txt")); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(watched, nullptr);
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(fileBytes(downloaded("location.txt")), "&" + recordOf(1));
    const QByteArray kml = fileBytes(downloaded("tracks_with_timestamps.kml"));
    EXPECT_TRUE(kml.contains("<name>Track 1</name>"));
    // These are the numbers of fixNumber(1) with longitude first: 174 + 1/8, -41 - 1/16 and 10 +
    // 1.
    EXPECT_TRUE(kml.contains("<gx:coord>174.125 -41.0625 11.0</gx:coord>"));
}

TEST_F(LocationRecorderTest, StopWithoutPositionsExportsMarkersOnlyAndTellsNobody) {
    LocationRecorder* recorder = showRecorder();
    recorder->playPause();
    recorder->playPause();
    // Only what stop() itself reports is to be counted from here.
    changes_ = 0;
    recorder->stop();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return QFileInfo::exists(downloaded("tracks_with_timestamps.kml")); },
        tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(changes_, 0);
    // The wait above has seen the file exist, so a result of no placemark does not come from a
    // file that was never made.
    EXPECT_FALSE(fileBytes(downloaded("tracks_with_timestamps.kml")).contains("<Placemark>"));
}

TEST_F(LocationRecorderTest, NoExportWithoutATrackFileOrADownloadsFolder) {
    // Never started: the track file does not exist.
    showRecorder()->stop();
    // Time for a wrong export to show, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    EXPECT_FALSE(QFileInfo::exists(downloaded("tracks_with_timestamps.kml")));

    // Without a downloads folder only the export is dropped; the positions must still reach the
    // track file.
    services_.folders->downloads.reset();
    // The registry still has the track value stored for the first recorder, so this one writes to
    // the same path.
    LocationRecorder* second = showRecorder();
    second->playPause();
    geolocation().current->give(fixNumber(1));
    second->stop();
    writesLanded();
    // Time for a wrong export to show, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    EXPECT_EQ(fileBytes(trackPath()), "&" + recordOf(1));
    EXPECT_TRUE(QDir(folder_.filePath("Downloads")).isEmpty());
}

TEST_F(LocationRecorderTest, PlayRightAfterARebuildRecords) {
    LocationRecorder* recorder = showRecorder();
    window_.resize(1280, 800);
    deliverEvents();
    recorder->playPause();
    // The stream has to be open by the time playPause() returns, even though the panel has just
    // been rebuilt; the position given next would otherwise have nowhere to go.
    ASSERT_TRUE(recorder->hasPositionStream());
    geolocation().current->give(fixNumber(1));
    recorder->stop();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFileInfo::exists(downloaded("location.txt")); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(fileBytes(trackPath()), "&" + recordOf(1));
}

TEST_F(LocationRecorderTest, ARefusedPermissionRecordsNothingButThePanelStillToggles) {
    services_.permissions->refused = true;
    // The permission request and the position stream are separate fakes, so each has to be told to
    // refuse.
    geolocation().refused = true;
    LocationRecorder* recorder = showRecorder();
    recorder->playPause();
    // Time for a wrong stop to show, which a slow machine only hides, never fails by.
    QTest::qWait(20);
    EXPECT_EQ(recorder->trackingState(), LocationTrackingState::running);
    recorder->playPause();
    EXPECT_EQ(recorder->trackingState(), LocationTrackingState::paused);
    writesLanded();
    EXPECT_FALSE(recorder->isRecorded());
    // The marker is written on play whether or not positions can follow, so it is all the file
    // contains.
    EXPECT_EQ(fileBytes(trackPath()), "&");
}

TEST_F(LocationRecorderTest, AStoredFileOutsideTheJobsMediaFolderIsNeverWrittenOrExported) {
    // This lies beside the media folder, not in it. The recorder must leave its path empty for
    // such a value, and with no path there is no stream, no write and no export.
    const QString outside = folder_.filePath("elsewhere.txt");
    registry->setValue(kTrackKey, ValueMap{{"path", outside}, {"createdDate", kRecorderTime}});
    LocationRecorder* recorder = showRecorder(false);
    // Time for a wrong path to show, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    EXPECT_TRUE(recorder->trackerPath().isEmpty());
    recorder->playPause();
    EXPECT_FALSE(recorder->hasPositionStream());
    recorder->stop();
    // Time for a wrong write to show, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_TRUE(QDir(folder_.filePath("Downloads")).isEmpty());
}

}  // namespace
}  // namespace quillmere::testing
