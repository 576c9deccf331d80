/*
 * Puts a job location map over a database filled with known points, shows it in a window of its
 * own and drives it with mouse events sent straight to the map view. `SetUp` writes the points and
 * registers the services before a map exists; a test then calls `showMap`, acts on the map, waits
 * for its content, tap or camera, and reads back ids. The holders given to the map or the service
 * locator are mostly the fixture's own members, so a test sees what the map put in them. Waits for
 * the window and its content are bounded by the time the test has left.
 */
#pragma once

#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <algorithm>
#include <memory>

#include "core/config/map_constants.h"
#include "core/data/datasource/db/offline/type_mapping.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/window/window_cubit.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_cubit.h"
#include "features/job_location/presentation/cubit/select_inline_location_cubit.h"
#include "features/job_location/presentation/cubit/select_location_on_map_cubit.h"
#include "features/job_location/presentation/widgets/job_location_map.h"
#include "features/layer_selection/presentation/cubit/layer_visibility_cubit.h"
#include "features/location_feature/location/presentation/i_location_tap_selection.h"
#include "features/location_feature/location/presentation/icon_font_faces.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/presentation/cubit/select_location_on_map_layer_cubit.h"
#include "features/reference_data/reference_data_fixture.h"
#include "job_location_rows.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "task_outcome.h"
#include "test_deadline.h"
#include "time_zone.h"
#include "wait_until.h"

namespace tarnwell::testing {

// One job's locations on a real encrypted file, in Wellington: stored points 11 and 12 (12 the
// north-east corner of their box), 13 without a box, and history points 21 ("05/03/2024") and 22
// ("01/04/2024"), all of location type 1; the job names 11, 12 and 13 as current locations
// and has one more current location of its own.
class JobLocationMapTest : public ReferenceDataTest {
public:
    // Latitude comes first. Point 13 lies inside the box spanned by 11 and 12, so counting it or
    // not leaves that box unchanged. Points 21 and 22 lie outside it, to the south-west and the
    // north-east, so a box that takes in a history day grows.
    static constexpr mapview::LatLng kSpot11{-41.2895, 174.7750};
    static constexpr mapview::LatLng kSpot12{-41.2875, 174.7785};
    static constexpr mapview::LatLng kSpot13{-41.2885, 174.7765};
    static constexpr mapview::LatLng kSpot21{-41.2920, 174.7720};
    static constexpr mapview::LatLng kSpot22{-41.2850, 174.7810};
    // Local days as day/month/year, which must match the dates in `sampleJobLocations`:
    // 2024-03-05T01:00Z is 14:00 on 5 March in Auckland.
    static inline const QString kFirstDay = QStringLiteral("05/03/2024");
    static inline const QString kSecondDay = QStringLiteral("01/04/2024");

protected:
    // The basemap's tiles come from `mapsEndpoint`; none answers at the default.
    explicit JobLocationMapTest(QString mapsEndpoint = QStringLiteral("http://127.0.0.1:9"))
        : mapsEndpoint_(std::move(mapsEndpoint)) {}

    // The base class goes first, since the steps after it write to its database. A test that needs
    // other rows or services adds them after this and before `showMap`.
    void SetUp() override {
        ReferenceDataTest::SetUp();
        // Leaves only the rows written below, so that the tests can compare exact lists of ids.
        emptyTables(
            {"location_schema", "location_type_schema", "location_external_renderer_schema"});
        IconFontFaces::setSharedFolder(QStringLiteral(TARNWELL_FONTS_DIR "/fontawesome"));
        // The endpoint is read here and not in the constructor, so a derived fixture can put its
        // own server's address in `mapsEndpoint_` before it calls this `SetUp`.
        MapConstants::setMapsEndpoint(mapsEndpoint_);
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
        registerServices();
        addPointType(1);
        addPoint(11, kSpot11);
        addPoint(12, kSpot12);
        // The one point stored without a box.
        addPoint(13, kSpot13, false);
        addPoint(21, kSpot21);
        addPoint(22, kSpot22);
    }

    void TearDown() override {
        // The window takes the map with it, and has to go before the base class takes down what
        // the map works on.
        window.reset();
        // The endpoint is shared by the whole process, so it is cleared for the tests that follow.
        MapConstants::setMapsEndpoint({});
        ReferenceDataTest::TearDown();
    }

    void registerServices() {
        registerJobLocationReads();
        sl().registerSingleton<LocationSelectionViewModel>(viewModel);
        sl().registerSingleton<JobLocationMapFilterCubit>(filter);
        // One object is registered under both its class and its interface, so a tap handed in
        // through either is seen through the other.
        sl().registerSingleton<SelectLocationOnMapLayerCubit>(layerTaps);
        sl().registerSingleton<ILocationTapSelection>(layerTaps);
        sl().registerSingleton<LayerVisibilityCubit>(std::make_shared<LayerVisibilityCubit>());
        sl().registerSingleton<IAnalyticsService>(analytics);
        sl().registerSingleton<MapDetailsStateNotifier>(
            std::make_shared<MapDetailsStateNotifier>());
    }

    static void addPointType(std::int64_t id) { addJobLocationPointType(db(), kErpInstance, id); }

    static QString pointText(mapview::LatLng at) { return jobLocationPointText(at); }

    // A point whose box is the point itself, unless it has none.
    static void addPoint(std::int64_t id, mapview::LatLng at, bool withBox = true) {
        addJobLocationPoint(db(), kErpInstance, id, at, withBox);
    }

    // The fourth feature has null properties and so no stored id: it is the job's own location.
    // The history gives the later day first, and point 11 is both a current location and part of 5
    // March, so code that relies on the given order or on distinct ids shows up.
    static JobLocationsModel sampleJobLocations() {
        auto feature = [](mapview::LatLng at, const char* properties) {
            // Both markers are filled by a single `arg` call, which does not search the inserted
            // text again for further markers.
            return QStringLiteral(R"({"type":"Feature","geometry":%1,"properties":%2})")
                .arg(pointText(at), QString::fromLatin1(properties));
        };
        const QString text =
            QStringLiteral(R"({"currentLocations":{"type":"FeatureCollection","features":[%1]},)"
                           R"("historicLocations":[)"
                           R"({"date":"2024-04-01T01:00:00Z","locationsIDs":[22]},)"
                           R"({"date":"2024-03-05T01:00:00Z","locationsIDs":[21,11]}]})")
                .arg(QStringList{feature(kSpot11, R"({"locationID":11})"),
                                 feature(kSpot12, R"({"locationID":12})"),
                                 feature(kSpot13, R"({"locationID":13})"),
                                 feature({-41.2860, 174.7730}, "null")}
                         .join(u','));
        // The JSON carries no job id; 31 is the id of `sampleJob`, and the two must stay equal.
        return JobLocationsModel::fromJson(Json::parse(text.toStdString()))
            .copyWith({.jobId = std::optional<qint64>(31)});
    }

    static JobModel sampleJob() {
        JobModel job;
        job.id = 31;
        job.title = QStringLiteral("Hydrant flushing");
        return job;
    }

    // The map in a window of its own, shown, once its first content is drawn.
    JobLocationMap* showMap(bool interactive, bool expandable,
                            mapview::AnimatedMapController* controller = nullptr,
                            QSize size = {400, 300},
                            JobLocationsModel locations = sampleJobLocations()) {
        // A second call deletes the earlier window together with its map, so a map pointer from
        // the first call must not be used after it.
        window = std::make_unique<QWidget>();
        // Without a frame the map starts at the window's very corner, so its size is exactly the
        // size asked for.
        window->setWindowFlag(Qt::FramelessWindowHint);
        window->setGeometry(QRect(QPoint(0, 0), size));
        // The details hosts' holders, which the thumbnail's tap closes.
        auto* blocs = new TopLevelBlocs(window.get());
        // Provided under the window, which is also the map's parent, and before the map is made.
        blocs->provide<DrawerBloc>(std::make_shared<DrawerBloc>());
        blocs->provide<WindowCubit>(std::make_shared<WindowCubit>());
        // The inline selection is passed as a bare pointer and stays owned by the fixture. The tap
        // and location holders are handed over only for an interactive map.
        JobLocationMap::Holders holders{.inlineSelection = inlineSelection.get()};
        if (interactive) {
            holders.tapSelection = tapSelection;
            holders.locationCubit = locationCubit;
        }
        auto* map = new JobLocationMap(std::move(locations), interactive, expandable, controller,
                                       sampleJob(), holders, window.get());
        map->setGeometry(window->rect());
        // The spy is attached before the window is shown, because content drawn during the showing
        // would otherwise go uncounted and the wait below would run out.
        shown = std::make_unique<QSignalSpy>(map, &JobLocationMap::contentShown);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), remainingTestWaitMs()));
        // Reads that fail at once draw the content while the window is still being exposed.
        EXPECT_TRUE(QTest::qWaitFor([this] { return shown->count() >= 1; }, remainingTestWaitMs()));
        return map;
    }

    // Until the content has been drawn once more than before.
    bool waitForContent(int times = 1) {
        // Counts from the moment of the call: with one drawing seen and `times` 2 it waits for the
        // third. Call it straight after the action, since a drawing that is already counted does
        // not help. It returns false when time runs out, so the result has to be checked.
        const int wanted = int(shown->count()) + times;
        return QTest::qWaitFor([this, wanted] { return shown->count() >= wanted; },
                               remainingTestWaitMs());
    }

    // The stored records' ids, in id order: they come in the order the database returns them.
    // The inline layer appends its records of its own time, once its loads are in.
    static std::vector<std::int64_t> tappableIds(JobLocationMap& map) {
        std::vector<std::int64_t> ids;
        for (const TappableLocation& location : map.tappableLocations()) {
            // The type held in the variant tells the two kinds apart: a `MapLocationModel` is a
            // stored record, a `LocationModel` an inline one, which `inlineIds` collects.
            if (std::holds_alternative<std::shared_ptr<const MapLocationModel>>(location)) {
                ids.push_back(idOf(location));
            }
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The inline records' ids, in the order appended.
    static std::vector<std::int64_t> inlineIds(JobLocationMap& map) {
        std::vector<std::int64_t> ids;
        for (const TappableLocation& location : map.tappableLocations()) {
            if (std::holds_alternative<std::shared_ptr<const LocationModel>>(location)) {
                ids.push_back(idOf(location));
            }
        }
        // Left unsorted on purpose of the order check: the ids stand as the map lists them.
        return ids;
    }

    // Until the camera has come to rest after an animated move.
    static void settleCamera(JobLocationMap& map) {
        EXPECT_TRUE(waitUntilSteady(
            [&map] {
                // A map without a view gives a default camera each time, which counts as steady,
                // so the wait ends instead of reading through a null pointer.
                return map.mapView() == nullptr ? mapview::MapCamera{} : map.mapView()->camera();
            },
            "the camera"));
        // Lets work queued by the last camera move run before the test looks at the map.
        QCoreApplication::processEvents();
    }

    static void mouse(mapview::MapView& view, QEvent::Type type, QPointF point,
                      Qt::MouseButtons held) {
        // `held` is the state of the buttons after the event, so a press or a move passes the left
        // button and a release passes none.
        QMouseEvent event(type, point, view.mapToGlobal(point), Qt::LeftButton, held,
                          Qt::NoModifier);
        // Sent directly and handled before the call returns, so the event may live on the stack.
        // The screen's real pointer is not moved.
        QApplication::sendEvent(&view, &event);
    }
    static void drag(mapview::MapView& view, QPointF from, QPointF to) {
        mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
        // Ten even steps: from (0, 0) to (100, 50) the third is at (30, 15). The tenth lands on
        // `to`, so the release adds no movement of its own.
        for (int step = 1; step <= 10; ++step) {
            mouse(view, QEvent::MouseMove, from + (to - from) * step / 10.0, Qt::LeftButton);
        }
        // At rest before the release, so that the map does not fling on; a slow machine only
        // rests it longer.
        QTest::qWait(150);
        mouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // A press and release in place, once the map has told the tap from a double tap.
    static void tap(mapview::MapView& view, QPointF at) {
        int taps = 0;
        // Context of the connection: its destruction cuts the link. Declared after `taps`, it is
        // destroyed before it, so the handler cannot write to a counter that is gone, even when
        // the wait fails.
        QObject counting;
        QObject::connect(&view, &mapview::MapView::mapEvent, &counting,
                         [&taps](const mapview::MapEvent& event) {
                             // Other map events arrive here too, and only a tap may end the wait.
                             taps += event.kind == mapview::MapEventKind::Tap ? 1 : 0;
                         });
        mouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
        EXPECT_TRUE(waitUntil([&taps] { return taps > 0; }, "the map's tap"));
    }

    ScopedTimeZone zone_{kAuckland};
    QString mapsEndpoint_;
    std::shared_ptr<LocationSelectionViewModel> viewModel =
        std::make_shared<LocationSelectionViewModel>();
    std::shared_ptr<JobLocationMapFilterCubit> filter =
        std::make_shared<JobLocationMapFilterCubit>();
    std::shared_ptr<SelectLocationOnMapLayerCubit> layerTaps =
        std::make_shared<SelectLocationOnMapLayerCubit>();
    std::shared_ptr<RecordingAnalyticsService> analytics =
        std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<SelectInlineLocationCubit> inlineSelection =
        std::make_shared<SelectInlineLocationCubit>();
    std::shared_ptr<SelectLocationOnMapCubit> tapSelection =
        std::make_shared<SelectLocationOnMapCubit>();
    std::shared_ptr<LocationCubit> locationCubit =
        std::make_shared<LocationCubit>(std::make_shared<ToggleFollowUserLocationUsecase>());
    // Declared after the holders, so even without `TearDown` the map would go before the inline
    // selection it points to.
    std::unique_ptr<QWidget> window;
    std::unique_ptr<QSignalSpy> shown;
};

}  // namespace tarnwell::testing
