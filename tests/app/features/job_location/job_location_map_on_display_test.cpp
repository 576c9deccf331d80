// A job's locations on a virtual display over the local server's satellite tiles: a thumbnail
// fitted to the stored locations above the interactive map, whose taps come as real X input
// from xdotool. Screenshots in the three device classes go to the screenshot folder.
#include <gtest/gtest.h>

#include "job_location_map_display_fixture.h"
#include "support/display_devices.h"
#include "test_deadline.h"

namespace tarnwell::testing {
namespace job_location_map_on_display_cases {

// Stored point 14 lies a step from 12, so that one tap hits both.
class JobLocationMapOnDisplayTest : public JobLocationMapDisplayTest,
                                    public ::testing::WithParamInterface<DisplayDevice> {
protected:
    static constexpr mapview::LatLng kSpot14{-41.28752, 174.77853};
    // The interactive map starts 8 pixels below this height, so the two maps share the window
    // without overlapping and a tap meant for one cannot land on the other.
    static constexpr int kThumbnailHeight = 220;

    // Point 14 goes in before a map is shown, because the maps read their stored records once they
    // become visible.
    void SetUp() override {
        JobLocationMapDisplayTest::SetUp();
        addPoint(14, kSpot14);
    }

    // Clones the first current feature and gives the copy id 14. The id ties it to the row stored
    // in SetUp, which is why the test expects the point at kSpot14 and not where the cloned
    // feature lies.
    static JobLocationsModel locationsWithNeighbours() {
        JobLocationsModel locations = sampleJobLocations();
        auto feature = locations.currentLocations->features.front();
        feature.properties->locationID = 14;
        locations.currentLocations->features.push_back(feature);
        return locations;
    }

    // Builds both maps as children of one frameless window, shows it, and returns once both have
    // content, the interactive camera rests and both have their tiles. It returns void because the
    // ASSERT macros need that.
    void showBoth() {
        window = std::make_unique<QWidget>();
        window->setWindowFlag(Qt::FramelessWindowHint);
        window->setGeometry(QRect(QPoint(0, 0), GetParam().size));
        // The thumbnail gets a selection holder of its own, so a state set through one map's
        // inline selection does not reach the other.
        thumbnail = new JobLocationMap(
            locationsWithNeighbours(), false, true, nullptr, sampleJob(),
            JobLocationMap::Holders{.inlineSelection = thumbnailInline_.get()}, window.get());
        thumbnail->setGeometry(0, 0, window->width(), kThumbnailHeight);
        interactive =
            new JobLocationMap(locationsWithNeighbours(), true, false, nullptr, sampleJob(),
                               JobLocationMap::Holders{
                                   .inlineSelection = inlineSelection.get(),
                                   .tapSelection = tapSelection,
                                   .locationCubit = locationCubit,
                               },
                               window.get());
        // The lower map takes what the thumbnail and the gap leave: a window 860 pixels high gives
        // it 860 - 220 - 8 = 632.
        interactive->setGeometry(0, kThumbnailHeight + 8, window->width(),
                                 window->height() - kThumbnailHeight - 8);
        // Both spies exist before the window is shown; a signal sent before its spy was connected
        // would be missed and the wait below would run out.
        QSignalSpy thumbnailShown(thumbnail, &JobLocationMap::contentShown);
        QSignalSpy interactiveShown(interactive, &JobLocationMap::contentShown);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), remainingTestWaitMs()));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return thumbnailShown.count() > 0 && interactiveShown.count() > 0; },
            remainingTestWaitMs()));
        // The camera comes to rest before the tiles are awaited, since a moving camera changes
        // which tiles are needed.
        settleCamera(*interactive);
        waitForTiles(*thumbnail);
        waitForTiles(*interactive);
    }

    std::shared_ptr<SelectInlineLocationCubit> thumbnailInline_ =
        std::make_shared<SelectInlineLocationCubit>();
    // Plain pointers: the window is the parent of both maps and deletes them.
    JobLocationMap* thumbnail = nullptr;
    JobLocationMap* interactive = nullptr;
};

TEST_P(JobLocationMapOnDisplayTest, ThumbnailFittedAboveAnInteractiveMapThatRealTapsSelectOn) {
    // The camera of the thumbnail is settled here as well, because showBoth settles just the
    // interactive one and the positions below are read from both.
    showBoth();
    settleCamera(*thumbnail);
    // Both maps are fitted to the stored points with a box: each lies inside its map.
    for (JobLocationMap* map : {thumbnail, interactive}) {
        for (const mapview::LatLng& spot : {kSpot11, kSpot12, kSpot14}) {
            // The screen point is relative to the map view's own top left corner, so it is
            // compared with a rectangle at the origin and not with the map's place in the window.
            const QPointF at = map->mapView()->camera().screenPointFor(spot);
            EXPECT_TRUE(QRectF(QPointF(0, 0), map->mapView()->size()).contains(at));
        }
    }
    // Taken before the first tap, so the picture shows the fitted maps without a selection.
    const QImage shot = importWindow(
        *window, QStringLiteral("map_job_location") + QLatin1String(GetParam().suffix));
    EXPECT_FALSE(shot.isNull());

    tapAt(*interactive, kSpot11);
    EXPECT_EQ(hitIds(), (std::vector<std::int64_t>{11}));
    EXPECT_EQ(tapSelection->state().kind(), SelectLocationOnMapState::Kind::locationsSet);

    // One tap selects both neighbours, and the selection of 11 from the tap before is replaced,
    // not added to.
    tapAt(*interactive, kSpot12);
    EXPECT_EQ(hitIds(), (std::vector<std::int64_t>{12, 14}));

    // A place 12 pixels in from the map's corner, turned into screen coordinates for the real
    // pointer. It hits no record, so the selection must fall back to its initial state.
    const QPoint corner = interactive->mapView()->mapToGlobal(QPoint(12, 12));
    tapAt(*interactive, corner);
    EXPECT_EQ(tapSelection->state(), SelectLocationOnMapInitState());
    importWindow(*window,
                 QStringLiteral("map_job_location_tapped") + QLatin1String(GetParam().suffix));
}

// Runs the test once for each entry of kDisplayDevices; the device gives the window size and the
// suffix that keeps the screenshots of one class from overwriting another's.
INSTANTIATE_TEST_SUITE_P(Devices, JobLocationMapOnDisplayTest, ::testing::ValuesIn(kDisplayDevices),
                         &displayDeviceName);

}  // namespace job_location_map_on_display_cases
}  // namespace tarnwell::testing
