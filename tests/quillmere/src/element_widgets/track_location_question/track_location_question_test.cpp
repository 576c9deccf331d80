// The track-location question in a form window: its button, its map of tracks, and the recorder
// it brings up in the window's overlay; device services faked, files on a temporary folder.
#include "quillmere/src/element_widgets/track_location_question/track_location_question_widget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "mapview/polyline_layer.h"
#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/custom_widgets/map/location_recorder.h"
#include "quillmere/src/custom_widgets/map/track_location_map.h"
#include "quillmere/src/custom_widgets/map/track_record_format.h"
#include "quillmere/src/element_widgets/track_location_question/record_location_button.h"
#include "quillmere/src/element_widgets/track_location_question/track_location_question_property.h"
#include "quillmere/src/element_widgets/track_location_question/track_location_question_property_factory.h"
#include "quillmere/src/global/overlay_manager.h"
#include "quillmere/src/reusable_widgets/overlay_layer_widget.h"
#include "support/element_fixture.h"
#include "support/fake_device_services.h"
#include "support/fake_file_path_manager.h"
#include "task_outcome.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace quillmere::testing {
namespace {

namespace mv = tarnwell::mapview;
using tarnwell::testing::finish;

// Shared by the registry's clock and by the records written here, so times in a file and in an
// answer agree.
const DateTime kQuestionTime = DateTime::local(2024, 3, 5, 9, 7, 9, 123);
const QString kWalkQuestion = QStringLiteral(
    R"({"type": "location_question", "id": "walk", "args": {"caption": "Route walked"}})");

// Builds one stored record in which just the coordinates differ from call to call. Tests join
// records behind an "&", which opens a run, so "&" plus two records is one run of two points.
std::string walkRecord(double latitude, double longitude) {
    return TrackRecordFormat::record({latitude, longitude, 5.0, 3.0, 0.0, 1.0}, kQuestionTime)
        .toStdString();
}

class TrackLocationQuestionTest : public ElementFixture {
protected:
    // The map folder has to exist before a test writes its track, because opening a file for
    // writing creates the file but not its directories. Job 100 and the "media" root together give
    // the path that trackPath() spells out.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkpath("media/100/map"));
        FormsEngine::create(FormsEngineSettings{});
        registry->setJobId(100);
        registry->setFilePathManager(
            std::make_shared<FakeFilePathManager>(folder_.filePath("media")));
        registry->setClock([] { return kQuestionTime; });
        window->resize(390, 844);
        window->show();
    }
    // The overlay manager is a single instance that outlasts a test, so a recorder still showing
    // has to be taken down here or the next test would start with it. The events delivered
    // afterwards let that removal finish.
    void TearDown() override {
        OverlayManager::instance().deleteOverlay();
        deliverEvents();
    }

    QString trackPath() const { return folder_.filePath("media/100/map/location.txt"); }
    // Opening with WriteOnly truncates, so a second call replaces the track instead of adding to
    // it. The file is closed when the helper returns, which puts the text on disk before a
    // question reads it. A failed open ends just this helper, marking the test as failed.
    void writeTrack(const std::string& text, const QString& path = {}) {
        QFile file(path.isEmpty() ? trackPath() : path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str());
    }
    // Stores the answer before the question is built, so that the question starts out with a track
    // to read. Without an argument it points at the same default file that writeTrack() fills.
    void answerWithTrack(const QString& path = {}) {
        registry->setValue(QStringLiteral("walk"),
                           ValueMap{{"path", path.isEmpty() ? trackPath() : path},
                                    {"createdDate", kQuestionTime}});
    }
    // Gives null when the builder makes another kind of element. A single settle() does not
    // promise that the file has been read, so tests go on to wait with settles().
    TrackLocationQuestionWidget* question() {
        auto* built = qobject_cast<TrackLocationQuestionWidget*>(build(kWalkQuestion));
        settle();
        return built;
    }
    // Runs the refreshes until the question's read is done.
    bool settles(const std::function<bool()>& done) {
        // The refresh is run inside the condition, before each check, because a read that finishes
        // between two polls only shows after the next refresh. The wait is bounded by what is left
        // of the test's own time.
        return QTest::qWaitFor(
            [&] {
                settle();
                return done();
            },
            tarnwell::testing::remainingTestWaitMs());
    }
    std::vector<LocationRecorder*> recorders() {
        std::vector<LocationRecorder*> shown;
        // Looks at what the window's overlay really holds rather than asking the question, so it
        // also finds a recorder whose question is gone. Views of other types are skipped.
        for (QWidget* view : OverlayLayerWidget::of(window.get())->entryViews()) {
            if (auto* recorder = qobject_cast<LocationRecorder*>(view)) {
                shown.push_back(recorder);
            }
        }
        return shown;
    }
    // The question's map once shown and its camera done moving.
    TrackLocationMap* settledMap(TrackLocationQuestionWidget* shown) {
        // Two waits in this order: there has to be a map before its camera can be sampled. These
        // are EXPECT checks since gtest's ASSERT macros return without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(settles([shown] { return shown->map() && shown->isMapReady(); }));
        EXPECT_TRUE(tarnwell::testing::waitUntilSteady(
            [shown] { return shown->map()->mapView()->camera(); }, "the map's camera"));
        return shown->map();
    }

    FakeDeviceServices services_;
    // gtest makes a new fixture object for each test, so each gets its own empty folder, removed
    // with the object, and no track carries over.
    QTemporaryDir folder_;
};

TEST_F(TrackLocationQuestionTest, TheModelTakesTheInputQuestionsKeysUnchanged) {
    const auto model = std::dynamic_pointer_cast<const TrackLocationQuestionProperty>(
        TrackLocationQuestionPropertyFactory().produceModel(
            ValueMap{{"caption", "Route"}, {"onChanged", "ignored"}}));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->typeName(), QStringLiteral("location_question"));
    EXPECT_TRUE(model->addLabel());
    EXPECT_TRUE(model->needsFormField());
    EXPECT_FALSE(model->toJson().contains(QStringLiteral("onChanged")));
}

TEST_F(TrackLocationQuestionTest, BringsUpTheRecorderAndShowsTheButtonWhileThereIsNoTrack) {
    TrackLocationQuestionWidget* shown = question();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(settles([this] { return recorders().size() == 1; }));
    // The recorder assigns the file; it does not exist yet, so there is nothing to draw.
    ASSERT_TRUE(settles([this, shown] { return shown->value() && shown->tracks(); }));
    EXPECT_EQ(shown->value()->get()->path(), trackPath());
    RecordLocationButton* button = shown->recordButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->label()->text(), QStringLiteral("Record Location"));
    EXPECT_EQ(button->border().width, 1);
    EXPECT_EQ(shown->map(), nullptr);
}

// Text between two "&" that is blank or only white space makes no run at all. Compare
// RunsWithoutPointsShowTheMapAndLeaveTheCamera, where other text does make a run, though one
// without points.
TEST_F(TrackLocationQuestionTest, FilesWithoutARunKeepTheButton) {
    for (const std::string& text : {std::string("&"), std::string("&  \n&\t")}) {
        SCOPED_TRACE(text);
        writeTrack(text);
        answerWithTrack();
        TrackLocationQuestionWidget* shown = question();
        ASSERT_TRUE(settles([shown] { return shown->tracks().has_value(); }));
        EXPECT_TRUE(shown->tracks()->empty());
        EXPECT_NE(shown->recordButton(), nullptr);
    }
}

TEST_F(TrackLocationQuestionTest, TwoRunsDrawTwoPolylinesAndTheCameraFitsEveryPoint) {
    // Two runs of three points each. Together they span latitudes -41.280 to -41.286 and
    // longitudes 174.770 to 174.778, and neither run alone covers both ranges, so a camera fitted
    // to one run would not do.
    writeTrack("&" + walkRecord(-41.280, 174.770) + walkRecord(-41.281, 174.772)
               + walkRecord(-41.282, 174.771) + "&" + walkRecord(-41.285, 174.775)
               + walkRecord(-41.286, 174.776) + walkRecord(-41.284, 174.778));
    answerWithTrack();
    TrackLocationQuestionWidget* shown = question();
    TrackLocationMap* map = settledMap(shown);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->height(), 200);
    ASSERT_EQ(map->polylineLayer()->polylines().size(), 2u);
    EXPECT_EQ(map->polylineLayer()->polylines()[0].points.size(), 3u);
    EXPECT_EQ(map->polylineLayer()->polylines()[0].style.width, 4);
    const mv::MapCamera camera = map->mapView()->camera();
    const QRectF view(QPointF(), camera.size());
    // Each point has to lie at least 40 pixels inside every edge; in a view 200 high that leaves y
    // from 40 to 160.
    for (const mv::LatLng& point : map->points()) {
        EXPECT_TRUE(view.adjusted(40, 40, -40, -40).contains(camera.screenPointFor(point)))
            << point.latitude << ", " << point.longitude;
    }
    // A camera zoomed far out would also hold all points, so a lower bound on the zoom is needed
    // to show that it really fits them.
    EXPECT_GT(camera.zoom(), 12);
}

TEST_F(TrackLocationQuestionTest, OnePointIsShownAtZoom18) {
    writeTrack("&" + walkRecord(-41.2865, 174.7762));
    answerWithTrack();
    TrackLocationMap* map = settledMap(question());
    ASSERT_NE(map, nullptr);
    // A single point has no extent from which a zoom could be worked out, so a fixed one is
    // expected, centred on the point.
    EXPECT_NEAR(map->mapView()->camera().zoom(), 18, 1e-9);
    EXPECT_NEAR(map->mapView()->camera().center().latitude, -41.2865, 1e-9);
    EXPECT_NEAR(map->mapView()->camera().center().longitude, 174.7762, 1e-9);
}

TEST_F(TrackLocationQuestionTest, RunsWithoutPointsShowTheMapAndLeaveTheCamera) {
    // Both runs hold text but no record. They still count as two polylines, with nothing for the
    // camera to fit, so it keeps its lowest zoom and default centre.
    writeTrack("&no record here;&[]");
    answerWithTrack();
    TrackLocationMap* map = settledMap(question());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->polylineLayer()->polylines().size(), 2u);
    EXPECT_EQ(map->mapView()->camera().zoom(), TrackLocationMap::kMinZoom);
    EXPECT_EQ(map->mapView()->camera().center(), mv::LatLng());
}

TEST_F(TrackLocationQuestionTest, ATapBringsUpTheRecorderAndNeverASecondOne) {
    TrackLocationQuestionWidget* shown = question();
    ASSERT_TRUE(settles([this] { return recorders().size() == 1; }));
    LocationRecorder* first = recorders().front();
    ASSERT_TRUE(settles([shown] { return shown->recordButton() && shown->tracks(); }));
    QTest::mouseClick(shown->recordButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(recorders().size(), 1u);
    // Comparing the pointers tells a recorder that was kept from one that was closed and replaced,
    // which the count alone would not.
    EXPECT_EQ(recorders().front(), first);

    // From here on the first recorder may be deleted, so its pointer is not used again.
    first->stop();
    deliverEvents();
    EXPECT_TRUE(recorders().empty());
    // Two clicks with no events delivered between them: the second arrives before any work the
    // first may have queued, and there still has to be just one recorder.
    QTest::mouseClick(shown->recordButton(), Qt::LeftButton);
    QTest::mouseClick(shown->recordButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(recorders().size(), 1u);
}

TEST_F(TrackLocationQuestionTest, ATapOnTheMapBringsUpTheRecorder) {
    writeTrack("&" + walkRecord(-41.2865, 174.7762) + walkRecord(-41.2866, 174.7763));
    answerWithTrack();
    TrackLocationQuestionWidget* shown = question();
    TrackLocationMap* map = settledMap(shown);
    ASSERT_NE(map, nullptr);
    // Clears the overlay first, so that the recorder awaited below can only have come from the
    // tap.
    OverlayManager::instance().deleteOverlay();
    deliverEvents();
    QTest::mouseClick(map->mapView(), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_TRUE(settles([this] { return recorders().size() == 1; }));
}

TEST_F(TrackLocationQuestionTest, TheRecorderOutlivesTheQuestionAndItsAnswersReachTheStore) {
    TrackLocationQuestionWidget* shown = question();
    ASSERT_TRUE(settles([this] { return recorders().size() == 1; }));
    LocationRecorder* recorder = recorders().front();
    // The recorder gets its file some time after it appears, so the test waits for the path before
    // it starts a recording.
    ASSERT_TRUE(QTest::qWaitFor([recorder] { return !recorder->trackerPath().isEmpty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // Destroys the question while its recorder is up. The pointer to the question dangles from
    // here on and must not be followed; the recorder belongs to the window's overlay and stays.
    delete lastView();
    EXPECT_EQ(recorders().size(), 1u);

    recorder->playPause();
    services_.geolocation->current->give({-41.2865, 174.7762, 1, 1, 0, 0});
    recorder->playPause();  // tells a question that is gone: nothing happens
    // Time for a wrong change to show, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    EXPECT_TRUE(stored(QStringLiteral("walk")).asMap());
    recorder->stop();
    EXPECT_TRUE(
        tarnwell::testing::waitUntil([this] { return recorders().empty(); }, "the recorder gone"));
    EXPECT_TRUE(recorders().empty());
    (void)shown;
}

TEST_F(TrackLocationQuestionTest, APausedRunIsDrawnOnTheMap) {
    TrackLocationQuestionWidget* shown = question();
    ASSERT_TRUE(settles([this] { return recorders().size() == 1; }));
    LocationRecorder* recorder = recorders().front();
    ASSERT_TRUE(QTest::qWaitFor([recorder] { return !recorder->trackerPath().isEmpty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // The first call starts a run and the second, after two positions, pauses it; the pause is
    // what brings the run to the question.
    recorder->playPause();
    services_.geolocation->current->give({-41.2865, 174.7762, 1, 1, 0, 0});
    services_.geolocation->current->give({-41.2867, 174.7765, 1, 1, 0, 0});
    recorder->playPause();
    // Waits for the map and not for the tracks, since those already have a value, the empty list
    // read before anything was recorded.
    ASSERT_TRUE(settles([shown] { return shown->map() != nullptr; }));
    EXPECT_EQ(shown->tracks(), (std::vector<Track>{{{-41.2865, 174.7762}, {-41.2867, 174.7765}}}));
}

TEST_F(TrackLocationQuestionTest, ABadCoordinateFailsTheReadAndTheTracksStay) {
    writeTrack("&" + walkRecord(-41.28, 174.77) + "&" + walkRecord(-41.29, 174.78));
    answerWithTrack();
    TrackLocationQuestionWidget* shown = question();
    ASSERT_TRUE(settles([shown] { return shown->map() != nullptr; }));
    // A copy, because the question's own list could change in the second read.
    const std::vector<Track> before = *shown->tracks();

    // The first record of this file is good and the second has a latitude that is no number. Had
    // the read kept what it got before failing, one track of one point would replace the two.
    writeTrack("&" + walkRecord(-41.28, 174.77) + R"({"Latitude": "north", "Longitude": "1"})");
    // An outcome without a value marks a failed read, as opposed to an empty list, which would
    // mean that the file has no runs.
    EXPECT_EQ(finish(shown->convertToMapLines(*shown->value(), false)), std::nullopt);
    settle();
    EXPECT_EQ(shown->tracks(), before);
    ASSERT_NE(shown->map(), nullptr);
    EXPECT_EQ(shown->map()->polylineLayer()->polylines().size(), 2u);
}

TEST_F(TrackLocationQuestionTest, AFileOutsideTheJobsMediaFolderIsNeverRead) {
    const QString outside = folder_.filePath("elsewhere.txt");
    // The file holds a valid record, so reading it would give one track and a map. The empty list
    // below therefore shows that it was passed over, not that it had nothing to offer.
    writeTrack("&" + walkRecord(-41.28, 174.77), outside);
    answerWithTrack(outside);
    TrackLocationQuestionWidget* shown = question();
    ASSERT_TRUE(settles([shown] { return shown->tracks().has_value(); }));
    EXPECT_TRUE(shown->tracks()->empty());
    EXPECT_NE(shown->recordButton(), nullptr);
}

}  // namespace
}  // namespace quillmere::testing
