// Draws a rich job's page from the encrypted file, as the job list opens it, and a
// health-and-safety record's page, on a virtual display into the screenshot folder for review.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/config/map_constants.h"
#include "core/config/widgets/tile_layer_widget.h"
#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "dev_server_process.h"
#include "features/health_and_safety/presentation/widgets/health_and_safety_details_root_container.h"
#include "features/job/presentation/job_list_screen_fixture.h"
#include "features/job/presentation/widgets/job_details_page_factory.h"
#include "features/job/presentation/widgets/job_details_root_container.h"
#include "features/job_location/job_location_rows.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_cubit.h"
#include "features/job_location/presentation/widgets/job_location_map.h"
#include "features/job_location/presentation/widgets/job_location_map_factory.h"
#include "features/layer_selection/presentation/cubit/layer_visibility_cubit.h"
#include "features/location_feature/location/presentation/icon_font_faces.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/map/presentation/cubit/select_location_on_map_layer_cubit.h"
#include "features/map/presentation/widgets/action_buttons/job_page_action_button_factory.h"
#include "mapview/map_view.h"
#include "mapview/tile_layer.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {

namespace {

// The job details template of job 1, in the shape the page parses from the database. It mixes
// items with and without an ItemType, a header whose Value is plain text, and history headers
// whose Value is a list. The raw literal leaves backslashes alone, so the escaped quotes in
// SharedDefinitionKey reach the JSON parser as written and that value is itself a JSON text.
const QString kRichJobTemplate = QStringLiteral(R"({"Sections":[
{"Label":"Job details","SectionType":"General","SectionItems":[
 {"Items":[
  {"Label":"Work order","Value":"WO-20931"},
  {"Label":"Due","Value":"2025-03-14T02:30:00Z","ItemType":"DateTime"},
  {"Label":"Scope","Value":"<p>Replace the <b>inlet valve</b> and test the pump.</p>"},
  {"Label":"Priority","Value":"High","ItemType":"TextWithTrailingIcon","Icon":"HealthAndSafetyIcon"}]},
 {"Header":{"Label":"Asset","Value":"PS-0042 Harbour pump","ExpandedByDefault":true},
  "Items":[{"Label":"Make","Value":"Grundfos"},{"Label":"Installed","Value":"2011-06-01","ItemType":"Date"}]}]},
{"Label":"Site hazards","SectionType":"HealthAndSafety","SectionItems":[
 {"Items":[{"Label":"Confined space","Value":"Gas test before entering the wet well.","ItemType":"HealthAndSafety"}]}]},
{"Label":"contacts","SectionType":"Contacts","SectionItems":[
 {"Items":[{"Label":"Site manager","Value":"Ada Pennick"},
  {"Label":"Phone","Value":"021 555 0142,04 555 0199","ItemType":"Phone"},
  {"Label":"Email","Value":"ada.pennick@hvdc.example","ItemType":"Email"},
  {"Value":"17","ItemType":"RFCForm","SharedDefinitionKey":"{\"FormKey\":\"rfc\",\"FormId\":17}"}]}]},
{"Label":"history","SectionType":"History","SectionItems":[
 {"Header":{"Value":[{"Value":"Routine inspection"},{"Value":"12/02/25 Ben Cole"}],"TrailingIcon":"Attachment"},
  "Items":[{"Label":"Outcome","Value":"Pump vibration within limits"},{"Label":"Notes","Value":"Seal replaced"}]},
 {"Header":{"Value":[{"Value":"Call-out"}]},
  "Items":[{"Label":"Outcome","Value":"Blocked screen cleared"}]}]}]})");

class JobPanelScreenshotsTest : public JobListScreenTest {
protected:
    // The base class registers a factory that calls this virtual on request, so overriding it is
    // enough to swap the test pages for the real ones.
    std::shared_ptr<IJobDetailsPageFactory> jobPages() const override {
        return std::make_shared<JobDetailsPageFactory>();
    }

    void SetUp() override {
        // Must come first: the base empties the job and file tables and resets the service locator
        // and the manager registry, so rows or registrations made earlier would be lost.
        JobListScreenTest::SetUp();
        DetailsWidgetStateManagerRegistry::registerStateManager<JobDetailsRootContainer>(
            detailsManager_);
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
        insertJobs({{1, QStringLiteral("Inspect harbour pump station")},
                    {2, QStringLiteral("Read meters")}});
        // insertJobs() doesn't write these three columns, so they are filled in afterwards, for
        // job 1 only. The values are bound in the order of the question marks.
        finish(db().execute(
            QStringLiteral("UPDATE job_schema SET job_details_template = ?, download_time = ?, "
                           "current_locations = ? WHERE id = 1"),
            {SqlValue(kRichJobTemplate), SqlValue(std::int64_t{1741900000}),
             SqlValue(storedLocationFeatures())}));
        // Two attachments of unlike size, the first with a second dot in its name before the
        // extension.
        addFile(31, QStringLiteral("Pump station site plan.v2.pdf"), 2480000);
        addFile(32, QStringLiteral("Valve datasheet.docx"), 512);
        registerTheMapFeaturesParts();
    }

    void TearDown() override {
        // The base destroys the widget tree first, so no map is still on screen when the endpoint
        // is cleared. The endpoint is static and would otherwise outlive this fixture and its
        // server.
        JobListScreenTest::TearDown();
        MapConstants::setMapsEndpoint({});
    }

    // The page's buttons and its locations thumbnail as the application makes them, the
    // thumbnail over the local server's tiles.
    void registerTheMapFeaturesParts() {
        // Qt's cache location on Linux follows this variable. It is set before a map is made and
        // points at a temporary folder that goes away with the fixture.
        qputenv("XDG_CACHE_HOME", tileCache_.path().toLocal8Bit());
        // Started before its address is read on the next line, since the maps endpoint is taken
        // from it.
        server_.start();
        MapConstants::setMapsEndpoint(server_.baseUrl());
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
        IconFontFaces::setSharedFolder(QStringLiteral(TARNWELL_FONTS_DIR "/fontawesome"));
        sl().registerLazySingleton<IJobPageActionButtonFactory>(
            [] { return std::make_shared<JobPageActionButtonFactory>(); });
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        registerJobLocationReads();
        sl().registerSingleton<LocationSelectionViewModel>(
            std::make_shared<LocationSelectionViewModel>());
        sl().registerSingleton<JobLocationMapFilterCubit>(
            std::make_shared<JobLocationMapFilterCubit>());
        auto layerTaps = std::make_shared<SelectLocationOnMapLayerCubit>();
        // One object is registered under two types, so a tap reported through
        // ILocationTapSelection lands in the very cubit that others look up by its own type. Two
        // separate objects would hold separate states.
        sl().registerSingleton<SelectLocationOnMapLayerCubit>(layerTaps);
        sl().registerSingleton<ILocationTapSelection>(layerTaps);
        sl().registerSingleton<LayerVisibilityCubit>(std::make_shared<LayerVisibilityCubit>());
        sl().registerLazySingleton<IJobLocationMapFactory>(
            [] { return std::make_shared<JobLocationMapFactory>(); });
        // The base SetUp empties only the job and file tables. These two are cleared here so that
        // the type and the points below go into empty tables.
        for (const char* table : {"location_schema", "location_type_schema"}) {
            empty(QString::fromLatin1(table));
        }
        addJobLocationPointType(db(), kInstance, 1);
        // The three spots get the ids 41, 42 and 43. storedLocationFeatures() numbers its features
        // the same way, and the two must stay in step for the job's features to name existing
        // locations.
        for (std::size_t index = 0; index < std::size(kPumpStationSpots); ++index) {
            addJobLocationPoint(db(), kInstance, std::int64_t(41 + index),
                                kPumpStationSpots[index]);
        }
    }

    // The job's current locations: the pump station's stored points.
    static QString storedLocationFeatures() {
        QStringList features;
        for (std::size_t index = 0; index < std::size(kPumpStationSpots); ++index) {
            // Each arg() call fills the lowest marker left: the geometry first, then the id. Index
            // 0 gives locationID 41 and index 2 gives 43.
            features << QStringLiteral(
                            R"({"type":"Feature","geometry":%1,"properties":{"locationID":%2}})")
                            .arg(jobLocationPointText(kPumpStationSpots[index]))
                            .arg(41 + index);
        }
        return QStringLiteral(R"({"type":"FeatureCollection","features":[%1]})")
            .arg(features.join(u','));
    }

    // Until every thumbnail shown has drawn its stored locations, fitted, over the tiles it
    // needs.
    void waitForLocationMaps() {
        // The three passes build on each other: the camera is fitted to the bounds, and the tiles
        // needed depend on where the camera comes to rest. With no thumbnail under the root, as on
        // the health-and-safety page, each loop is empty and this returns at once. A wait that
        // runs out is recorded as a failure, but the screenshot is still taken.
        const QList<JobLocationMap*> maps = root_->findChildren<JobLocationMap*>();
        for (JobLocationMap* map : maps) {
            EXPECT_TRUE(QTest::qWaitFor([map] { return bool(map->jobLocationBounds()); },
                                        remainingTestWaitMs()));
        }
        for (JobLocationMap* map : maps) {
            EXPECT_TRUE(waitUntilSteady(
                [map] {
                    // A map without a view counts as having a default camera, so this pass can be
                    // polled before the view is made.
                    return map->mapView() == nullptr ? mapview::MapCamera{}
                                                     : map->mapView()->camera();
                },
                "the thumbnail's fit"));
        }
        for (JobLocationMap* map : maps) {
            EXPECT_TRUE(QTest::qWaitFor(
                [map] {
                    // The pass before accepts a missing view, so it has to be ruled out again here
                    // before it is used.
                    if (map->mapView() == nullptr || !map->jobLocationBounds()) {
                        return false;
                    }
                    // repaint() paints at once instead of queueing an update, so the pending count
                    // below is read after a paint with the settled camera. A count of 0 read
                    // before that paint could mean that nothing had been asked for yet.
                    map->mapView()->repaint();
                    // The basemap is expected as the bottom layer. If either cast fails, raster
                    // stays null, the condition never holds and the wait ends as a failed
                    // expectation instead of a crash.
                    auto* basemap = dynamic_cast<TileLayerWidget*>(map->mapView()->layers().at(0));
                    auto* raster = basemap == nullptr
                                       ? nullptr
                                       : dynamic_cast<mapview::TileLayer*>(basemap->basemap());
                    return raster != nullptr && raster->pendingCount() == 0;
                },
                remainingTestWaitMs()));
        }
    }

    // Writes two rows, the file itself and its link to job 1, under the same instance and user as
    // the seeded jobs. The job id is fixed in the second statement, so these files can't be
    // attached to another job.
    void addFile(std::int64_t id, const QString& name, std::int64_t size) {
        finish(db().execute(
            QStringLiteral("INSERT INTO file_schema (erp_instance_id, id, name, file_size, "
                           "content_type, file_timestamp, is_history) VALUES (?, ?, ?, ?, "
                           "'application/pdf', 500, 0)"),
            {SqlValue(kInstance), SqlValue(id), SqlValue(name), SqlValue(size)}));
        finish(db().execute(
            QStringLiteral("INSERT INTO job_file_schema (erp_instance_id, job_id, user_id, "
                           "file_id, is_active) VALUES (?, 1, ?, ?, 1)"),
            {SqlValue(kInstance), SqlValue(kUser), SqlValue(id)}));
    }

    void shoot(const QString& name) {
        // A failed assertion leaves only this method: the calling test goes on to its next step,
        // without this picture.
        ASSERT_TRUE(waitUntil(
            [this] {
                // findChildren() returns hidden widgets too, so one visible body among those found
                // is enough.
                const QList<InfoDetailsContainer*> bodies =
                    root_->findChildren<InfoDetailsContainer*>();
                return std::any_of(bodies.begin(), bodies.end(),
                                   [](const QWidget* body) { return body->isVisible(); });
            },
            "the page's body shown"));
        // Runs pending layouts and deferred deletions first, so that the thumbnails collected next
        // are not widgets already waiting to be deleted.
        settle();
        waitForLocationMaps();
        saveScreenshot(root_.get(), name);
    }

    // Scrolls the shown job page's body by a share of its height.
    void scrollBody(double share) {
        for (auto* body : root_->findChildren<InfoDetailsContainer*>()) {
            if (body->isVisible()) {
                QScrollBar* bar = body->scrollArea()->verticalScrollBar();
                // The share is a position between 0 and the bar's maximum, not a step from where
                // the bar stands: with a maximum of 1000, 0.6 goes to 600 and 1.0 to the end. If
                // the whole body fits, the maximum is 0 and nothing moves.
                bar->setValue(int(bar->maximum() * share));
            }
        }
        settle();
    }

    // Latitude first, then longitude. Methods above can use the array because member function
    // bodies are compiled with the whole class known. Its length also sets how many points and
    // features are stored.
    static constexpr mapview::LatLng kPumpStationSpots[] = {
        {-41.2895, 174.7750}, {-41.2875, 174.7785}, {-41.2885, 174.7800}};

    // Scrolls the shown job page's body until its locations thumbnail is in view.
    void scrollToLocations() {
        for (auto* body : root_->findChildren<InfoDetailsContainer*>()) {
            const QList<JobLocationMap*> maps = body->findChildren<JobLocationMap*>();
            if (body->isVisible() && !maps.isEmpty()) {
                // Scrolls no further than needed to show the body's first thumbnail, with a margin
                // of 16 pixels above or below. A body without a thumbnail stays where it is.
                body->scrollArea()->ensureWidgetVisible(maps.front(), 0, 16);
            }
        }
        settle();
    }

    std::shared_ptr<IDetailsWidgetStateManager> detailsManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
    // Declared before the server, so it is destroyed after it: the cache folder is still there
    // while the server process is being ended.
    QTemporaryDir tileCache_;
    DevServerProcess server_;
};

TEST_F(JobPanelScreenshotsTest, RichJobInTheDrawerAndTheWindow) {
    // Three rounds, one per window size, over the same database, service and cubit. Only the
    // widget tree is rebuilt, so whatever outlives it has to be cleared between rounds.
    showScreen(kPhone);
    tap(1);
    shoot(QStringLiteral("job_panel_phone"));
    scrollToLocations();
    shoot(QStringLiteral("job_panel_phone_locations"));
    scrollBody(1.0);
    shoot(QStringLiteral("job_panel_phone_end"));
    // The tree goes first and its deferred deletions are run, and only then are the static page
    // stack and managers cleared, in the same order as the base TearDown.
    root_.reset();
    settle();
    IDetailsWidget::clearAllRootContainerStack();
    DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
    // The cubit outlives the tree and still holds the loaded jobs and the selected id. Back in its
    // init state, it makes the next showScreen() wait for a new load, since listed() refuses init.
    cubit_->resetJobListState();

    showScreen(kTabletLandscape);
    tap(1);
    shoot(QStringLiteral("job_panel_tablet_landscape"));
    // Stops short of the end, at six tenths of the scroll range.
    scrollBody(0.6);
    shoot(QStringLiteral("job_panel_tablet_landscape_end"));
    root_.reset();
    settle();
    IDetailsWidget::clearAllRootContainerStack();
    DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
    cubit_->resetJobListState();

    // The last round needs no clearing of its own, as TearDown follows it.
    showScreen(kTabletPortrait);
    tap(1);
    shoot(QStringLiteral("job_panel_tablet_portrait"));
    scrollToLocations();
    shoot(QStringLiteral("job_panel_tablet_portrait_locations"));
}

TEST_F(JobPanelScreenshotsTest, HealthAndSafetyRecordAtEachDeviceSize) {
    // The page is built straight from a record made here, without the job list screen or a stored
    // row.
    HealthAndSafetyViewModel record;
    record.title = QStringLiteral("Confined space");
    record.description = QStringLiteral(
        "Wet well at the pump station: gas test and a standby person before anyone enters.");
    // The landscape entry is 393 by 800, not the full 1280 by 800 window that kTabletLandscape
    // gives the job list.
    const std::pair<const char*, QSize> devices[] = {
        {"phone", kPhone}, {"tablet_portrait", kTabletPortrait}, {"tablet_landscape", {393, 800}}};
    for (const auto& [suffix, size] : devices) {
        root_ = std::make_unique<QWidget>();
        root_->resize(size);
        // The ground behind the page only: a style sheet here would paint every child too.
        root_->setAutoFillBackground(true);
        QPalette ground = root_->palette();
        ground.setColor(QPalette::Window, QColor(0xF2, 0xF4, 0xF8));
        root_->setPalette(ground);
        // The drawer and the page are held until the end of the loop body, so both are still alive
        // when root_ is reset and its widgets are destroyed.
        auto drawer = std::make_shared<DrawerWidget>();
        auto page = std::make_shared<HealthAndSafetyDetailsRootContainer>(record);
        // Has to run before the header and the body are taken from the page below, as it hands the
        // page its parent, close button and drawer.
        page->initRootContainer(root_.get(), new DefaultCloseButton({}), drawer);
        auto* column = new QVBoxLayout(root_.get());
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(page->containerHeader());
        // The stretch of 1 gives the body all the height the header leaves.
        column->addWidget(page->detailsContainer(), 1);
        root_->show();
        // The suffix completes the file name, as in health_and_safety_panel_phone. shoot() needs a
        // visible InfoDetailsContainer under root_, so it also checks that the page's body came
        // up.
        shoot(QStringLiteral("health_and_safety_panel_") + QString::fromLatin1(suffix));
        root_.reset();
        settle();
    }
}

}  // namespace

}  // namespace tarnwell::testing
