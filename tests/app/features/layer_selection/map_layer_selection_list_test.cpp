// The layer list's rows and basemap entry over the real layer store of a fixture user, the real
// holders, notifiers and settings store, under Qt widgets.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <memory>

#include "core/config/cubit/tile_cubit.h"
#include "core/config/map_constants.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/widgets/figma/expand_controller.h"
#include "core/presentation/widgets/figma/figma_colors.h"
#include "core/presentation/widgets/figma/info_icons.h"
#include "core/presentation/widgets/figma/list_details_container.h"
#include "core/presentation/widgets/figma/svg_picture.h"
#include "core/utils/service_locator.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/form/domain/forms_engine_factory.h"
#include "features/job/presentation/notifier/job_layer_visibility_notifier.h"
#include "features/layer_selection/presentation/cubit/layer_selection_cubit.h"
#include "features/layer_selection/presentation/cubit/layer_visibility_cubit.h"
#include "features/layer_selection/presentation/widgets/base_map_selection_list_item.h"
#include "features/layer_selection/presentation/widgets/basemap_tile.h"
#include "features/layer_selection/presentation/widgets/map_layer_selection_list_item.h"
#include "features/layer_selection/presentation/widgets/map_layer_selection_list_section.h"
#include "features/layer_selection/services/layer_selection_service.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/presentation/utils/main_map_layer_state.h"
#include "features/map/presentation/utils/map_layer_helper.h"
#include "features/property/presentation/cubit/property_cubit.h"
#include "features/property/presentation/notifier/property_layer_visibility_notifier.h"
#include "features/property/presentation/view_model/property_layer_view_model.h"
#include "features/property/property_test_support.h"
#include "layer_selection_fixture.h"
#include "quillmere/src/api/forms_engine.h"
#include "recording_layer_selection_data_access.h"
#include "state_recorder.h"
#include "support/app_fonts_once.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace {

// Clear of the built-in ids 1 to 3, so this layer cannot be mistaken for one of them.
constexpr std::int64_t kBoreLayer = 10005;

// The list section in a page body on a phone-sized root, over the built-in layers of user 3 and
// one location type's layer, "Bore", not selected.
class MapLayerSelectionListTest : public LayerSelectionTest {
protected:
    // Brings the process-wide state to a known start, fills the store, and registers the holders
    // before any list is built. The widgets find their holders through the locator, so these must
    // be in place before showList().
    void SetUp() override {
        LayerSelectionTest::SetUp();
        loadAppFontsOnce();
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        sl().reset();
        MapLayerHelper::reset();
        // Set before the forms engine's settings are made, because those carry the tile layer's
        // address and style.
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
        quillmere::FormsEngine::setSettings(
            quillmere::FormsEngineSettings{formsEngineMapSettings()});
        // The merge stores the three built-in layers as selected. Bore is then added by hand, its
        // location type first, and stays off, so the list starts with rows in both states.
        finish(service_->syncLayerSelection());
        addLocationType(kErp, 5, QStringLiteral("Point"));
        addLayer(kErp, kBoreLayer, QStringLiteral("Bore"), 5);
        addSelection(kErp, kUser, kBoreLayer, false);

        // Counts the states that report a finished switch. tap() compares this count before and
        // after a click to know when the holder is done.
        QObject::connect(cubit_.get(), &StateHolderBase::stateChanged, [this] {
            if (cubit_->state().kind() == LayerSelectionState::Kind::selected) {
                ++selectedStates_;
            }
        });
        // The locator gets the same objects that the fixture keeps as members, so a test can
        // observe exactly the holders the widgets use.
        sl().registerSingleton<LayerSelectionCubit>(cubit_);
        sl().registerSingleton<LayerVisibilityCubit>(visibility_);
        sl().registerSingleton<TileCubit>(tiles_);
        sl().registerSingleton<JobLayerVisibilityNotifier>(jobVisibility_);
        sl().registerSingleton<PropertyLayerVisibilityNotifier>(propertyVisibility_);
        sl().registerSingleton<PropertyCubit>(
            std::make_shared<PropertyCubit>(std::make_shared<ScriptedPropertySource>(), analytics_,
                                            std::make_shared<PropertyLayerViewModel>()));
        sl().registerSingleton<IMainMapLayerState>(
            std::make_shared<MainMapLayerState>(std::make_shared<MapDetailsStateNotifier>()));

        // The window is really shown, since the tests rely on isVisible() and on mouse clicks
        // reaching the rows.
        root_ = std::make_unique<QWidget>();
        root_->resize(412, 860);
        root_->show();
    }

    void TearDown() override {
        // The views go first and settle() carries out their pending deletions, so no widget is
        // left to look up a holder once the locator is emptied.
        root_.reset();
        settle();
        // The basemap test changes the tile layer and the forms engine's settings for the whole
        // process; both return to satellite here, in the same order as in SetUp.
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
        quillmere::FormsEngine::setSettings(
            quillmere::FormsEngineSettings{formsEngineMapSettings()});
        MapLayerHelper::reset();
        sl().reset();
        AppAssets::setFolder(QString());
        LayerSelectionTest::TearDown();
    }

    // Runs the event loop until follow-up work has had its turn. One event may post another, hence
    // several rounds. Deferred deletions are sent explicitly, because processEvents() called
    // outside a running event loop does not carry them out.
    static void settle() {
        for (int turn = 0; turn < 5; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The list as the panel shows it, on the layers read now.
    MapLayerSelectionListSection* showList() {
        // The layers are read anew at each call, so changes a test makes to the store beforehand
        // show up in the rows. They are kept in layers_ for comparing the order.
        layers_ = finish(service_->getLayers());
        section_ = new MapLayerSelectionListSection(layers_);
        // The body is a child of root_ and carries the section. Calling this again builds a second
        // body, so a test that shows the list twice deletes the first one itself.
        body_ = new ListDetailsContainer(section_, root_.get(), root_.get());
        body_->setGeometry(root_->rect());
        body_->show();
        settle();
        return section_;
    }

    QList<MapLayerSelectionListItem*> rows() const {
        QList<MapLayerSelectionListItem*> found;
        for (QWidget* item : section_->items()) {
            // The cast yields null for the basemap entry, which leaves just the layer rows, in the
            // order of the list.
            if (auto* row = qobject_cast<MapLayerSelectionListItem*>(item)) {
                found << row;
            }
        }
        return found;
    }
    // Looks the row up in the section at each call instead of keeping a pointer, so it also works
    // after the rows were rebuilt.
    MapLayerSelectionListItem* rowNamed(const QString& name) const {
        for (MapLayerSelectionListItem* row : rows()) {
            if (static_cast<QLabel*>(row->title())->text() == name) {
                return row;
            }
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return nullptr;
    }
    BaseMapSelectionListItem* basemapEntry() const {
        // value(0) gives null for an empty list and the cast gives null for another kind of item,
        // so callers check the result before they use it.
        return qobject_cast<BaseMapSelectionListItem*>(section_->items().value(0));
    }

    // "<name> <picture> accent|plain" of a row as the user sees it.
    static QString seen(const MapLayerSelectionListItem* row) {
        const auto* name = static_cast<const QLabel*>(row->title());
        const auto* box = static_cast<const SvgPicture*>(row->checkbox());
        // Reduces the path to the bare picture name: "a/b/checkbox_round_checked.svg" becomes
        // "checkbox_round_checked".
        const QString picture = box->file().section(QLatin1Char('/'), -1).section('.', 0, 0);
        // The accent is read from the label's palette, so it tells the colour that the name is
        // given and not a flag of the row.
        const bool accent = name->palette().color(QPalette::WindowText) == FigmaColors::kAccent;
        return name->text() + ' ' + picture + (accent ? " accent" : " plain");
    }
    QStringList seenRows() const {
        QStringList lines;
        for (const MapLayerSelectionListItem* row : rows()) {
            lines << seen(row);
        }
        return lines;
    }

    static void click(QWidget* view) {
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() / 2, view->height() / 2));
    }
    // A tap on a layer row, then the store's switch and the holder's states run to their end
    // (a switch that fails has no end to wait for).
    void tap(QWidget* row, bool switches = true) {
        // Both counts are taken before the click. Taken afterwards, they could already include its
        // effect, and the waits would run until they time out.
        const int before = selectedStates_;
        const qsizetype asked = store_->toggles.size();
        click(row);
        // First waits until the store has been asked, which happens for a failing or held switch
        // as well.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return store_->toggles.size() > asked; }, remainingTestWaitMs()));
        if (switches) {
            // Then waits for the holder's "selected" state, which follows the finished write.
            // Checking the store or the row any earlier could still find the old value.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return selectedStates_ > before; }, remainingTestWaitMs()));
        } else {
            // Time for a wrong switch to show, which a slow machine only hides, never fails by.
            QTest::qWait(200);
        }
        // The row's picture and the map's holders may change in events after that state, so these
        // are run before the caller checks anything.
        settle();
    }

    // Reads from the store, so it gives the saved choice even where the row shows something else.
    std::shared_ptr<const LayerSelectionModel> storedNamed(const QString& name) {
        return finish(service_->getOptionalLayerSelectionByLayerName(name));
    }

    // Wraps the real data access: switches are logged and written as usual, unless a test makes
    // them fail or holds them back. The service is built on it and the cubit on the service, so
    // these members must keep their order.
    std::shared_ptr<RecordingLayerSelectionDataAccess> store_ =
        std::make_shared<RecordingLayerSelectionDataAccess>(
            std::make_shared<LayerSelectionDataAccess>(sharedDb()));
    // No callback for the map's layer cache is passed; these tests watch the visibility holders
    // instead.
    std::shared_ptr<LayerSelectionService> service_ =
        std::make_shared<LayerSelectionService>(store_, nullptr);
    std::shared_ptr<RecordingAnalyticsService> analytics_ =
        std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<LayerSelectionCubit> cubit_ =
        std::make_shared<LayerSelectionCubit>(service_, analytics_);
    std::shared_ptr<LayerVisibilityCubit> visibility_ = std::make_shared<LayerVisibilityCubit>();
    std::shared_ptr<TileCubit> tiles_ = std::make_shared<TileCubit>();
    std::shared_ptr<JobLayerVisibilityNotifier> jobVisibility_ =
        std::make_shared<JobLayerVisibilityNotifier>();
    std::shared_ptr<PropertyLayerVisibilityNotifier> propertyVisibility_ =
        std::make_shared<PropertyLayerVisibilityNotifier>();
    int selectedStates_ = 0;
    std::unique_ptr<QWidget> root_;
    LayerSelections layers_;
    // Both pointers refer to widgets owned by the tree under root_. Deleting the body leaves them
    // dangling until showList() sets them again.
    MapLayerSelectionListSection* section_ = nullptr;
    ListDetailsContainer* body_ = nullptr;
};

TEST_F(MapLayerSelectionListTest, TheBasemapEntryComesFirstThenOneRowPerLayerInOrder) {
    showList();
    ASSERT_NE(basemapEntry(), nullptr);
    // One item per layer plus the basemap entry: four layers make five items.
    ASSERT_EQ(section_->items().size(), qsizetype(layers_.size() + 1));
    QStringList names;
    for (const auto& layer : layers_) {
        names << layer->layerName();
    }
    QStringList shownNames;
    for (const MapLayerSelectionListItem* row : rows()) {
        shownNames << static_cast<const QLabel*>(row->title())->text();
    }
    EXPECT_EQ(shownNames, names);
    EXPECT_TRUE(names.contains("Bore"));
    // This layer is selected too, yet as a locked one it gets the greyed tick and the plain text
    // colour. The accent needs a row that is both selected and editable.
    EXPECT_EQ(seen(rowNamed("Health And Safety")),
              "Health And Safety checkbox_round_checked_disabled plain");
    EXPECT_EQ(seen(rowNamed("Property")), "Property checkbox_round_checked accent");
    EXPECT_EQ(seen(rowNamed("Job")), "Job checkbox_round_checked accent");
    EXPECT_EQ(seen(rowNamed("Bore")), "Bore checkbox_round_unchecked plain");
    EXPECT_FALSE(rowNamed("Health And Safety")->isEditable());
    EXPECT_TRUE(rowNamed("Bore")->isEditable());
    for (const MapLayerSelectionListItem* row : rows()) {
        EXPECT_EQ(row->checkbox()->size(), QSize(18, 18));
        // Catches a picture file that was named but could not be loaded, which the name comparison
        // above would not notice.
        EXPECT_TRUE(static_cast<const SvgPicture*>(row->checkbox())->hasPicture());
    }
    // The rows are drawn as the list's look says: a rule under editable rows, a grey fill
    // under the others.
    const QImage drawn = body_->grab().toImage();
    const auto pixelIn = [&](const QWidget* row, QPoint at) {
        // mapTo() gives logical pixels while the grabbed image has physical ones. On a screen with
        // ratio 2, the point (100, 20) is found at (200, 40).
        return drawn.pixelColor(row->mapTo(body_, at) * drawn.devicePixelRatio());
    };
    const MapLayerSelectionListItem* bore = rowNamed("Bore");
    const MapLayerSelectionListItem* health = rowNamed("Health And Safety");
    // The lowest pixel line of an editable row is grey and its middle is white, so the grey is a
    // rule. In the locked row the middle itself is grey, so there it is a fill.
    EXPECT_EQ(pixelIn(bore, {bore->width() - 4, bore->height() - 1}),
              MapLayerSelectionListItem::kRowGrey);
    EXPECT_EQ(pixelIn(bore, {bore->width() - 4, bore->height() / 2}), QColor(Qt::white));
    EXPECT_EQ(pixelIn(health, {health->width() - 4, health->height() / 2}),
              MapLayerSelectionListItem::kRowGrey);
}

TEST_F(MapLayerSelectionListTest, ATapStoresTheOppositeThenTheMapSwitchesThatLayer) {
    showList();
    // Attached before the tap, because it has to catch the "start" state that precedes the actual
    // change.
    StateRecorder switched(*visibility_);
    tap(rowNamed("Bore"));
    EXPECT_TRUE(storedNamed("Bore")->isSelected());
    EXPECT_EQ(seen(rowNamed("Bore")), "Bore checkbox_round_checked accent");
    // The order matters: the start of the change is announced first, then the change, both with
    // the id of the tapped layer.
    EXPECT_EQ(switched.states,
              (std::vector<LayerVisibilityState>{MapLayerStartVisibilityChangeState(kBoreLayer),
                                                 MapLayerVisibilityChangeState(kBoreLayer)}));
    EXPECT_EQ(analytics_->names(), std::vector<QString>{"add_LayerFromLibrary"});

    // The second tap works only if the row took over the new value after the first. With the old
    // value it would ask for "on" again.
    tap(rowNamed("Bore"));
    EXPECT_FALSE(storedNamed("Bore")->isSelected());
    EXPECT_EQ(seen(rowNamed("Bore")), "Bore checkbox_round_unchecked plain");
    // Two states for each of the two taps.
    EXPECT_EQ(switched.states.size(), 4u);
    EXPECT_EQ(analytics_->names().size(), 1u) << "only switching on is logged";
    // The other rows are as they were.
    EXPECT_EQ(seen(rowNamed("Job")), "Job checkbox_round_checked accent");
}

TEST_F(MapLayerSelectionListTest, SwitchingTheJobLayerOffHidesTheMarkersAfterTheFrame) {
    // Puts the map in the state of showing job markers from level 1 on, so that hiding them is a
    // visible change.
    MapLayerHelper::jobLayerActive = true;
    jobVisibility_->setLayerVisibilityZoomLevel(true, 1);
    showList();
    tap(rowNamed("Job"));
    EXPECT_FALSE(storedNamed("Job")->isSelected());
    // The flag and the notifier are separate: one records that the layer is switched on, the other
    // whether it is visible at the current zoom. Switching off must clear both.
    EXPECT_FALSE(MapLayerHelper::jobLayerActive);
    EXPECT_FALSE(jobVisibility_->isVisible());
    EXPECT_EQ(seen(rowNamed("Job")), "Job checkbox_round_unchecked plain");

    // Back on at the default zoom 16, above the layer's level 1.
    tap(rowNamed("Job"));
    EXPECT_TRUE(MapLayerHelper::jobLayerActive);
    EXPECT_TRUE(jobVisibility_->isVisible());
    // The level is handed over again when the layer is switched on, so the notifier can follow
    // later zoom changes.
    EXPECT_EQ(jobVisibility_->zoomLevel(), 1);
}

TEST_F(MapLayerSelectionListTest, SelectingPropertiesBelowTheirLevelOnlyKeepsTheLevel) {
    // The merge stored Property as selected, so it is switched off before the list is read. The
    // tap below then turns it on.
    finish(service_->toggleLayerSelection(storedNamed("Property")->copyWith(false)));
    // The map's zoom comes from the settings store. 12 lies below the layer's level of 14.5, so
    // the layer may be selected but not yet shown.
    SharedPreferences::instance().setDouble(QStringLiteral("zoom"), 12);
    showList();
    EXPECT_EQ(seen(rowNamed("Property")), "Property checkbox_round_unchecked plain");
    int told = 0;
    QObject::connect(propertyVisibility_.get(), &LayerVisibilityNotifier::changed,
                     [&told] { ++told; });
    tap(rowNamed("Property"));
    // Visibility was false and stays false, so the listeners are not told, although the level
    // changed.
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(propertyVisibility_->isVisible());
    // Keeping the level is what allows the properties to appear once the map reaches 14.5.
    EXPECT_EQ(propertyVisibility_->zoomLevel(), 14.5);
    // Active means selected here, not visible: it is true although the zoom is too low.
    EXPECT_TRUE(MapLayerHelper::propertyLayerActive);
}

TEST_F(MapLayerSelectionListTest, TheLockedRowAsksForTheSameValueAtEveryTap) {
    // Kept as the panel always did: the stored choice changes, the picture does not.
    showList();
    MapLayerSelectionListItem* health = rowNamed("Health And Safety");
    StateRecorder switched(*visibility_);
    // The id is read beforehand because the expected log lines are made from it. The merge in
    // SetUp stored this row, so it has one.
    const std::int64_t id = *storedNamed("Health And Safety")->id();
    tap(health);
    tap(health);
    // A row that took over its new value would ask for "off" and then "on". Two equal requests
    // show that the locked row keeps the value it was built with.
    EXPECT_EQ(store_->toggles,
              (QStringList{QStringLiteral("%1 off").arg(id), QStringLiteral("%1 off").arg(id)}));
    EXPECT_FALSE(storedNamed("Health And Safety")->isSelected());
    EXPECT_EQ(seen(health), "Health And Safety checkbox_round_checked_disabled plain");
    // The map is still told at each tap, with the usual two states, even though the second request
    // changes nothing in the store.
    EXPECT_EQ(switched.states.size(), 4u);
    // Both requests switch the layer off, and only switching on is logged.
    EXPECT_TRUE(analytics_->events.empty());
}

TEST_F(MapLayerSelectionListTest, AFailedStoreWriteLeavesTheRowAndTheMapAsTheyWere) {
    showList();
    // Set after the list is shown, so the failure concerns the tap alone and not the preparation
    // of the store.
    store_->failToggle = true;
    StateRecorder switched(*visibility_);
    StateRecorder states(*cubit_);
    // A failed switch brings no "selected" state, so tap() must not wait for one.
    tap(rowNamed("Bore"), false);
    EXPECT_EQ(store_->toggles.size(), 1);
    EXPECT_FALSE(storedNamed("Bore")->isSelected());
    EXPECT_EQ(seen(rowNamed("Bore")), "Bore checkbox_round_unchecked plain");
    EXPECT_TRUE(switched.states.empty());
    // The failure is silent on both sides: neither the selection holder nor the visibility holder
    // emits a state.
    EXPECT_TRUE(states.states.empty());

    // The next tap asks for the same value again, and succeeds.
    store_->failToggle = false;
    tap(rowNamed("Bore"));
    // Equal log lines show that the row did not flip on the failed attempt. Had it done so, this
    // tap would ask for "off" instead of "on".
    EXPECT_EQ(store_->toggles.last(), store_->toggles.first());
    EXPECT_TRUE(storedNamed("Bore")->isSelected());
    // Exactly one switch reached the map: the successful one, with its two states.
    EXPECT_EQ(switched.states.size(), 2u);
}

TEST_F(MapLayerSelectionListTest, TheMapIsNotToldOnceTheListIsOffScreen) {
    // Closed: the page's views are gone; taken off the screen: they are kept but not shown.
    for (const bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "closed" : "off the screen");
        showList();
        // Holds the write back, so the list can disappear between the request and its answer.
        store_->holdToggles = true;
        StateRecorder switched(*visibility_);
        // The answer is still held, so the tap waits for the request and not for a "selected"
        // state.
        tap(rowNamed("Bore"), false);
        ASSERT_EQ(store_->toggles.size(), 1);
        if (deleted) {
            // Takes the section and its rows along. From here on section_ and body_ must not be
            // used until the next showList().
            delete body_;
        } else {
            body_->hide();
        }
        settle();
        // Taken just before the release, so the wait below can be satisfied only by the answer to
        // the held request.
        const int before = selectedStates_;
        store_->releaseToggles();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return selectedStates_ > before; }, remainingTestWaitMs()));
        settle();
        // The choice is saved and the holder reports it even without a list. Only the step that
        // tells the map depends on the list being on the screen.
        EXPECT_TRUE(storedNamed("Bore")->isSelected());
        EXPECT_TRUE(switched.states.empty());
        // Back for the next way.
        if (!deleted) {
            delete body_;
        }
        store_->holdToggles = false;
        // Sets Bore back to off and empties the log. Otherwise the second round's tap would ask
        // for "off", and its count of one request would not hold.
        finish(service_->toggleLayerSelection(storedNamed("Bore")->copyWith(false)));
        store_->toggles.clear();
    }
}

TEST_F(MapLayerSelectionListTest, TheBasemapEntryOpensOnTheCurrentBasemap) {
    showList();
    BaseMapSelectionListItem* entry = basemapEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isExpanded());
    EXPECT_EQ(static_cast<QLabel*>(entry->heading())->text(), "My Base Maps");
    EXPECT_EQ(entry->chevron()->file(), InfoIcons::expandArrowFile(false));
    EXPECT_TRUE(entry->chevron()->hasPicture());
    EXPECT_EQ(entry->chevron()->width(), 20);
    // The tile already exists while the entry is collapsed and is merely hidden, so it can be
    // asked for its state before the first opening.
    EXPECT_FALSE(entry->satelliteTile()->isVisible());

    click(entry->heading());
    // Waits for both conditions: the flag alone does not say that the tiles have come on the
    // screen.
    ASSERT_TRUE(
        waitUntil([entry] { return entry->isExpanded() && entry->satelliteTile()->isVisible(); },
                  "the basemaps open"));
    // The positions compared below are final only once the entry has stopped moving.
    EXPECT_TRUE(waitUntilDrawnAtRest(*entry));
    settle();
    EXPECT_TRUE(entry->isExpanded());
    EXPECT_EQ(entry->chevron()->file(), InfoIcons::expandArrowFile(true));
    ASSERT_TRUE(entry->satelliteTile()->isVisible());
    ASSERT_TRUE(entry->streetTile()->isVisible());
    EXPECT_EQ(entry->satelliteTile()->label(), "Satellite");
    EXPECT_EQ(entry->streetTile()->label(), "Street");
    // QRect::right() is the last pixel inside the tile, one less than the true edge. A tile at 0
    // with width 100 has right() = 99; a neighbour at 124 gives 124 - 99 - 1 = 24, the real gap.
    EXPECT_EQ(entry->streetTile()->x() - entry->satelliteTile()->geometry().right() - 1, 24);
    EXPECT_EQ(entry->satelliteTile()->y(), entry->streetTile()->y());
    // SetUp chose satellite, so the entry takes its highlight from the current tile layer.
    EXPECT_TRUE(entry->satelliteTile()->isHighlighted());
    EXPECT_FALSE(entry->streetTile()->isHighlighted());
    EXPECT_EQ(entry->satelliteTile()->borderColor(), QColor(0xBC, 0x93, 0xFF));
    EXPECT_EQ(entry->streetTile()->borderColor(), QColor(Qt::white));

    click(entry->heading());
    // Closing mirrors opening: both the flag and the hidden tiles are awaited, as one does not
    // prove the other.
    ASSERT_TRUE(
        waitUntil([entry] { return !entry->isExpanded() && !entry->satelliteTile()->isVisible(); },
                  "the basemaps closed"));
    settle();
    EXPECT_FALSE(entry->isExpanded());
    EXPECT_FALSE(entry->satelliteTile()->isVisible());
}

TEST_F(MapLayerSelectionListTest, ChoosingTheStreetBasemapSwitchesEveryMapAndStoresIt) {
    showList();
    BaseMapSelectionListItem* entry = basemapEntry();
    // Opens the entry through its controller instead of a click on the heading; both ways lead to
    // the same open state.
    entry->controller()->setExpanded(true);
    ASSERT_TRUE(
        waitUntil([entry] { return entry->isExpanded() && entry->satelliteTile()->isVisible(); },
                  "the basemaps open"));
    // A click is aimed at the middle of a tile, so the tiles must have come to rest before the
    // first one.
    EXPECT_TRUE(waitUntilDrawnAtRest(*entry));
    settle();
    // The second round picks the basemap that is already in use. It must do all the work again:
    // the same two states, and the choice stored once more.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "a change" : "the current basemap again");
        // Without this, the second round would find the value stored by the first and prove
        // nothing about its own click.
        SharedPreferences::instance().remove(MapConstants::kSelectedBaseMap);
        // A new recorder for each round, so the list below holds the states of one click.
        StateRecorder tileStates(*tiles_);
        click(entry->streetTile());
        settle();

        const TileLayerConstants layer = MapConstants::tileLayer();
        EXPECT_EQ(layer.provider, MapConstants::street());
        const quillmere::MapSettings& settings = quillmere::FormsEngine::settings().mapSettings;
        // The kind of tiles changes along with the address: street is drawn from vector tiles,
        // satellite from raster ones.
        EXPECT_EQ(settings.tileType, quillmere::MapTileType::vector);
        // The map inside forms has its own copy of the settings, so it is compared with the app's
        // tile layer field by field. A field that was not carried over would leave the two maps
        // different.
        EXPECT_EQ(settings.urlTemplate, layer.mapUrl);
        EXPECT_TRUE(settings.urlTemplate.contains("/style-descriptor"));
        EXPECT_EQ(settings.subdomains, layer.subdomains);
        EXPECT_EQ(settings.maxZoom, 24);
        EXPECT_EQ(settings.userAgentPackageName, layer.userAgentPackageName);
        EXPECT_EQ(settings.distanceFilter, 2);
        EXPECT_EQ(settings.secondWholeNumber, 100);
        // Vector tiles need a loader for their style, so the settings must carry one and not just
        // the address of the style.
        EXPECT_TRUE(bool(settings.vectorStyleLoader));
        EXPECT_TRUE(bool(settings.attributionView));
        // "Loading" comes before "changed", and both appear even when the basemap stays the same.
        EXPECT_EQ(tileStates.states,
                  (std::vector<TileState>{{TileStatus::loading}, {TileStatus::changed}}));
        // The provider is stored in its text form, under the key that was removed before the
        // click.
        EXPECT_EQ(SharedPreferences::instance().getString(MapConstants::kSelectedBaseMap),
                  MapConstants::street().toString());
        // The entry stays open and moves its highlight.
        EXPECT_TRUE(entry->isExpanded());
        EXPECT_TRUE(entry->streetTile()->isVisible());
        EXPECT_TRUE(entry->streetTile()->isHighlighted());
        EXPECT_FALSE(entry->satelliteTile()->isHighlighted());
    }

    // The way back has to undo the vector settings too, or the forms would keep street tiles under
    // a satellite choice.
    click(entry->satelliteTile());
    settle();
    EXPECT_EQ(MapConstants::tileLayer().provider, MapConstants::satellite());
    EXPECT_EQ(quillmere::FormsEngine::settings().mapSettings.tileType,
              quillmere::MapTileType::raster);
    EXPECT_EQ(SharedPreferences::instance().getString(MapConstants::kSelectedBaseMap),
              MapConstants::satellite().toString());
    EXPECT_TRUE(entry->satelliteTile()->isHighlighted());

    // Built anew, the section starts with the entry collapsed.
    section_->build();
    settle();
    ASSERT_NE(basemapEntry(), nullptr);
    EXPECT_NE(basemapEntry(), entry);
    // Whether the entry is open belongs to the widget and is not stored, unlike the chosen
    // basemap.
    EXPECT_FALSE(basemapEntry()->isExpanded());
}

}  // namespace
}  // namespace tarnwell::testing
