/*
 * Opens and closes the map's layer panel through its button, in a drawer and in a side window, and
 * checks what is shown, what is logged and which page is left active. A test calls showMap to
 * build a map area, one host view and the button under the shared root, then press to click and
 * wait, and reads the outcome through shownPanel, panelText and closed. Tests that go through
 * several hosts or sizes end each turn with leaveMap, because the drawer state and the record of
 * active pages are static and outlast a map. The layers come from an in-memory service whose flags
 * make a load fail or keep a switch pending.
 */
#include <gtest/gtest.h>

#include <QCoroFuture>
#include <QDir>
#include <QLabel>
#include <QPromise>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/widgets/details_widget/map_layer_selection_details_widget_state_manager.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/expand_controller.h"
#include "core/presentation/widgets/figma/figma_icon_button.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/layer_selection/presentation/cubit/layer_selection_cubit.h"
#include "features/layer_selection/presentation/cubit/layer_visibility_cubit.h"
#include "features/layer_selection/presentation/widgets/base_map_selection_list_item.h"
#include "features/layer_selection/presentation/widgets/map_layer_selection.h"
#include "features/layer_selection/presentation/widgets/map_layer_selection_button.h"
#include "features/layer_selection/presentation/widgets/map_layer_selection_list_item.h"
#include "features/layer_selection/presentation/widgets/map_layer_selection_root_container.h"
#include "features/layer_selection/services/i_layer_selection_service.h"
#include "support/app_fonts_once.h"
#include "task_outcome.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace {

// Layers from memory: the panel's data side is tested on a real file elsewhere.
class ListedLayerService final : public ILayerSelectionService {
public:
    QCoro::Task<LayerSelections> getLayers() override {
        if (failing) {
            // The co_return further down makes this body a coroutine, so the exception is kept in
            // the task and comes out where the caller awaits it, not at the call itself.
            throw std::runtime_error("database is locked");
        }
        // The caller gets a list of its own, but the models in it are the same shared objects that
        // the tests hold.
        LayerSelections copy = layers;
        co_return copy;
    }
    QCoro::Task<void> syncLayerSelection() override { co_return; }
    // Finishes at once unless holdToggles is set, and never changes layers, so a later getLayers
    // still gives the old selection.
    QCoro::Task<void> toggleLayerSelection(std::shared_ptr<const LayerSelectionModel>) override {
        if (holdToggles) {
            // Both the suspended coroutine and heldToggles own the promise, so a test may clear
            // the list after finishing it without destroying it under the coroutine.
            auto held = std::make_shared<QPromise<void>>();
            held->start();
            heldToggles.push_back(held);
            co_await held->future();
        }
    }
    // Answers a null pointer for whatever name is asked.
    QCoro::Task<std::shared_ptr<const LayerSelectionModel>> getOptionalLayerSelectionByLayerName(
        QString) override {
        std::shared_ptr<const LayerSelectionModel> none;
        co_return none;
    }

    LayerSelections layers;
    // Read on each getLayers call, so a test can set it after showMap and still make the load of
    // the next press fail.
    bool failing = false;
    bool holdToggles = false;
    // One entry for each switch that was held, in call order. A test has to finish and clear them
    // itself, or the next turn of its loop would count the old ones too.
    std::vector<std::shared_ptr<QPromise<void>>> heldToggles;
};

// The id fills both of the model's leading id arguments. Each layer starts selected with a visible
// zoom level of 1.0, so only the id, the name and editable tell the layers apart.
std::shared_ptr<const LayerSelectionModel> listedLayer(std::int64_t id, const char* name,
                                                       bool editable = true) {
    return std::make_shared<LayerSelectionModel>(id, id, QString::fromUtf8(name), std::nullopt,
                                                 std::nullopt, 3, 7, 1.0, true, editable);
}

// Chooses the view that showMap builds. It is independent of the size: a tablet held upright is
// tested with the drawer as well.
enum class Host { drawer, window };

// The Layers button over a map area, with the map's drawer or side window, under a root view that
// provides the application's holders.
class MapLayerSelectionTest : public WindowFrameworkTest {
protected:
    static constexpr QSize kPhone{412, 860};
    static constexpr QSize kTabletPortrait{800, 1280};
    static constexpr QSize kTabletLandscape{1280, 800};

    void SetUp() override {
        loadAppFontsOnce();
        WindowFrameworkTest::SetUp();
        // The order matters: panelText is compared with these names in this sequence, and one test
        // picks the layer that is not editable by its index 2.
        service_->layers = {listedLayer(10005, "Bore"), listedLayer(10006, "Culvert"),
                            listedLayer(1, "Health And Safety", false), listedLayer(3, "Job"),
                            listedLayer(2, "Property")};
        // The factory takes service_ and analytics_ from the fixture, so the tests steer and read
        // the very objects that the cubit works with.
        sl().registerLazySingleton<LayerSelectionCubit>(
            [this] { return std::make_shared<LayerSelectionCubit>(service_, analytics_); });
        sl().registerLazySingleton<MapLayerSelectionDetailsWidgetStateManager>(
            [] { return std::make_shared<MapLayerSelectionDetailsWidgetStateManager>(); });
        DetailsWidgetStateManagerRegistry::registerLocatedStateManager<
            MapLayerSelectionRootContainer, MapLayerSelectionDetailsWidgetStateManager>();
    }

    // The map screen's area with its host, at a size of the device class.
    void showMap(Host kind, QSize size) {
        // The root is resized first because the map copies its rectangle once, just below, and no
        // layout adjusts it later.
        root_->resize(size);
        map_ = new QWidget(root_.get());
        map_->setObjectName(QStringLiteral("map"));
        map_->setStyleSheet(QStringLiteral("#map { background: #B9D3C2; }"));
        map_->setGeometry(root_->rect());
        map_->show();
        if (kind == Host::drawer) {
            auto drawer = std::make_shared<DrawerWidget>();
            // The drawer's view is a child of the map and is deleted with it, while the window's
            // view is placed apart from the map and has to be deleted by leaveMap.
            drawerView_ = new DrawerWidgetView(drawer, map_);
            host_ = drawer;
        } else {
            auto window = std::make_shared<WindowWidget>();
            windowView_ = placeView(window);
            host_ = window;
        }
        selection_ = new MapLayerSelection(host_, map_);
        // Qt keeps a child hidden when it is added to a parent that is already visible, so the
        // button needs its own show.
        selection_->show();
        settle();
    }

    // The map and its host go, as when the map tab is left.
    void leaveMap() {
        // The button is a child of the map, so it goes first. After deleting the map, this pointer
        // would already be dead and be deleted a second time.
        delete selection_;
        delete map_;
        delete windowView_;
        // The helpers tell the host by which of these two pointers is set, so both must be null
        // before the next showMap sets one. A drawer view left here would be asked during a window
        // turn.
        drawerView_ = nullptr;
        windowView_ = nullptr;
        // The active marks and the drawer state are static and do not go with the widgets. Without
        // this reset the next map would start with the panel still counted as open.
        DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
        DrawerWidget::setCurrentDrawerState(DrawerInitialState());
        settle();
    }

    std::shared_ptr<MapLayerSelectionDetailsWidgetStateManager> manager() const {
        return sl().get<MapLayerSelectionDetailsWidgetStateManager>();
    }

    // Opens or closes the panel, depending on what is shown, and returns only when movement is
    // over, so that checks never read a half open sheet.
    void press() {
        QTest::mouseClick(selection_->button(), Qt::LeftButton);
        waitUntilStill();
    }

    // Pending events are run on each poll, since the animation advances through them. With the
    // window there is no sheet, so the first wait ends at once and only the wait for the drawing
    // counts. A timeout fails the test but lets it go on.
    void waitUntilStill() {
        EXPECT_TRUE(waitUntil(
            [this] {
                settle();
                return drawerView_ == nullptr || !drawerView_->isAnimating();
            },
            "the sheet still"));
        EXPECT_TRUE(waitUntilDrawnAtRest(*root_));
        settle();
    }

    // The panel's page in the host, shown there.
    std::shared_ptr<MapLayerSelectionRootContainer> shownPanel() const {
        // The page in the host is not enough: its manager must also be active and the view
        // visible. Another kind of page, such as a JobPage, fails the cast and gives null as well.
        auto page =
            std::dynamic_pointer_cast<MapLayerSelectionRootContainer>(host_->rootContainer());
        if (page == nullptr || manager()->isDetailsWidgetInactive()) {
            return nullptr;
        }
        if (drawerView_ != nullptr) {
            return drawerView_->container() != nullptr
                           && DrawerWidget::currentDrawerState().isVisible()
                       ? page
                       : nullptr;
        }
        return showsFrame(windowView_) ? page : nullptr;
    }

    // The panel's title and rows as the user reads them.
    QStringList panelText() const {
        // Takes the title first and then the labels in the order of the widget tree, picked by
        // object name so that other texts of the panel stay out. It also checks that each label is
        // plain text, which is what keeps a name with tags from being rendered.
        QStringList text;
        QWidget* shown = drawerView_ != nullptr ? static_cast<QWidget*>(drawerView_)
                                                : static_cast<QWidget*>(windowView_);
        if (auto* title = shown->findChild<DrawerTitle*>()) {
            text << title->title();
        }
        for (QLabel* label : shown->findChildren<QLabel*>()) {
            if (label->objectName() == QStringLiteral("basemapHeading")
                || label->objectName() == QStringLiteral("nameWidget")) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
                text << label->text();
            }
        }
        return text;
    }

    // Asks only whether the view is visible, not which page it holds, so the tests check the
    // active marks separately.
    bool closed() const {
        if (drawerView_ != nullptr) {
            return !DrawerWidget::currentDrawerState().isVisible();
        }
        return !showsFrame(windowView_);
    }

    std::shared_ptr<ListedLayerService> service_ = std::make_shared<ListedLayerService>();
    std::shared_ptr<RecordingAnalyticsService> analytics_ =
        std::make_shared<RecordingAnalyticsService>();
    QWidget* map_ = nullptr;
    std::shared_ptr<IDetailsWidget> host_;
    // After showMap exactly one of the two views is set, and the helpers branch on that.
    DrawerWidgetView* drawerView_ = nullptr;
    WindowWidgetView* windowView_ = nullptr;
    MapLayerSelection* selection_ = nullptr;
};

// The sizes repeat kPhone and kTabletLandscape, which are protected members of the fixture and out
// of reach here, so they have to be changed together.
const struct {
    const char* name;
    Host host;
    QSize size;
} kHosts[] = {{"drawer", Host::drawer, {412, 860}}, {"window", Host::window, {1280, 800}}};

TEST_F(MapLayerSelectionTest, APressOpensTheLibraryAndTheNextClosesIt) {
    // Names are shown as they stand, never as markup.
    service_->layers.push_back(listedLayer(9, "<b>drain</b> & 'pits'"));
    for (const auto& host : kHosts) {
        SCOPED_TRACE(host.name);
        // The recorder is shared by both turns. Without clearing it, the window turn would also
        // count the two events of the drawer turn.
        analytics_->events.clear();
        showMap(host.host, host.size);
        press();
        ASSERT_NE(shownPanel(), nullptr);
        EXPECT_EQ(panelText(),
                  (QStringList{"Layer Library", "My Base Maps", "Bore", "Culvert",
                               "Health And Safety", "Job", "Property", "<b>drain</b> & 'pits'"}));
        EXPECT_EQ(analytics_->names(), std::vector<QString>{"select_Layers"});
        // Opening the panel leaves no page behind it to go back to.
        EXPECT_TRUE(IDetailsWidget::backableRootContainerStack().isEmpty());

        press();
        EXPECT_TRUE(closed());
        EXPECT_EQ(shownPanel(), nullptr);
        EXPECT_FALSE(DetailsWidgetStateManagerRegistry::isAnyDrawerActive());
        EXPECT_FALSE(DetailsWidgetStateManagerRegistry::isAnyWindowActive());
        // The closing press is logged under the same name as the opening one, so two presses make
        // two equal events.
        EXPECT_EQ(analytics_->names(), (std::vector<QString>{"select_Layers", "select_Layers"}));
        leaveMap();
    }
}

TEST_F(MapLayerSelectionTest, APressWhileAnotherPageIsShownPutsThePanelInItsPlace) {
    for (const auto& host : kHosts) {
        SCOPED_TRACE(host.name);
        showMap(host.host, host.size);
        // One page waits on the back stack and another is shown, so the press has both to clear:
        // the stack must end empty and the job page's manager inactive.
        IDetailsWidget::backableRootContainerStack().push(std::make_shared<JobPage>("Job 7"));
        ASSERT_TRUE(finish(host_->loadContent(std::make_shared<JobPage>("Job 8"), context_)));
        waitUntilStill();
        press();
        ASSERT_NE(shownPanel(), nullptr);
        EXPECT_TRUE(jobManager_->isDetailsWidgetInactive());
        EXPECT_TRUE(IDetailsWidget::backableRootContainerStack().isEmpty());

        // The close button of the panel closes it like a second press.
        auto* close = (drawerView_ != nullptr ? static_cast<QWidget*>(drawerView_)
                                              : static_cast<QWidget*>(windowView_))
                          ->findChild<DefaultCloseButton*>();
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close->icon(), Qt::LeftButton);
        waitUntilStill();
        EXPECT_TRUE(closed());
        EXPECT_FALSE(DetailsWidgetStateManagerRegistry::isAnyDrawerActive());
        EXPECT_FALSE(DetailsWidgetStateManagerRegistry::isAnyWindowActive());
        leaveMap();
    }
}

TEST_F(MapLayerSelectionTest, AFailedLoadOpensNothingAndLogsNothing) {
    showMap(Host::drawer, kPhone);
    service_->failing = true;
    press();
    EXPECT_EQ(shownPanel(), nullptr);
    EXPECT_TRUE(analytics_->events.empty());
    // A load that throws gets no further than this state, so the failure shows only in the panel
    // and the event that do not come.
    EXPECT_EQ(sl().get<LayerSelectionCubit>()->state().kind(),
              LayerSelectionState::Kind::gettingData);
}

TEST_F(MapLayerSelectionTest, SwitchingALayerLeavesThePanelOpen) {
    showMap(Host::window, kTabletLandscape);
    press();
    ASSERT_NE(shownPanel(), nullptr);
    const auto cubit = sl().get<LayerSelectionCubit>();
    // Index 2 is "Health And Safety". The model is constant, so a deselected copy is passed and
    // the service's own list keeps the selected one.
    finish(cubit->toggleSelection(service_->layers[2]->copyWith(false)));
    waitUntilStill();
    EXPECT_NE(shownPanel(), nullptr);
    EXPECT_EQ(cubit->state().kind(), LayerSelectionState::Kind::selected);
}

TEST_F(MapLayerSelectionTest, ASwitchEndingAfterThePanelWasReplacedLeavesTheMapAlone) {
    auto visibility = std::make_shared<LayerVisibilityCubit>();
    sl().registerSingleton<LayerVisibilityCubit>(visibility);
    for (const auto& host : kHosts) {
        SCOPED_TRACE(host.name);
        showMap(host.host, host.size);
        press();
        ASSERT_NE(shownPanel(), nullptr);
        // Set before the click, because the service reads it when the switch starts. The row's
        // switch then hangs while the job page takes the panel's place.
        service_->holdToggles = true;
        auto* row = root_->findChild<MapLayerSelectionListItem*>();
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton);
        ASSERT_EQ(service_->heldToggles.size(), 1u);
        ASSERT_TRUE(finish(host_->loadContent(std::make_shared<JobPage>("Job 8"), context_)));
        waitUntilStill();
        int switched = 0;
        QObject::connect(visibility.get(), &StateHolderBase::stateChanged,
                         [&switched] { ++switched; });
        // Lets the suspended switch go on. It resumes as events are run, which is why the checks
        // wait once more.
        service_->heldToggles.front()->finish();
        service_->heldToggles.clear();
        service_->holdToggles = false;
        waitUntilStill();
        EXPECT_EQ(sl().get<LayerSelectionCubit>()->state().kind(),
                  LayerSelectionState::Kind::selected);
        // The cubit still completes the switch, but with its panel gone nothing may be passed on
        // to the map.
        EXPECT_EQ(switched, 0);
        leaveMap();
    }
}

TEST_F(MapLayerSelectionTest, TurnedPagesShareTheLayersAndCopiesHaveTheirOwn) {
    showMap(Host::drawer, kPhone);
    MapLayerSelectionRootContainer page(service_->layers);
    auto window = std::make_shared<WindowWidget>();
    const struct {
        const char* name;
        std::shared_ptr<RootContainer> turned;
    } turns[] = {{"to the window", page.createRotatedWindowRootContainer(context_, window)},
                 {"to the drawer", page.createRotatedDrawerRootContainer(context_, host_)}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.name);
        auto turned = std::dynamic_pointer_cast<MapLayerSelectionRootContainer>(turn.turned);
        ASSERT_NE(turned, nullptr);
        // Comparing the lists compares pointers, so this holds only when the turned page carries
        // the same model objects and not equal copies.
        EXPECT_EQ(turned->containerData(), service_->layers);
        EXPECT_NE(turned->closeButton(), nullptr);
        EXPECT_NE(turned->detailsContainer(), nullptr);
        EXPECT_FALSE(turned->currentScreenName().has_value());
    }
    const auto copy = std::dynamic_pointer_cast<MapLayerSelectionRootContainer>(page.clone());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->containerData().size(), service_->layers.size());
    for (std::size_t i = 0; i < service_->layers.size(); ++i) {
        const auto& original = service_->layers[i];
        const auto& copied = copy->containerData()[i];
        // For a copy the opposite is wanted: each model is a new object, and the lines below check
        // that its values are the same.
        EXPECT_NE(copied, original);
        EXPECT_EQ(copied->id(), original->id());
        EXPECT_EQ(copied->layerName(), original->layerName());
        EXPECT_EQ(copied->isSelected(), original->isSelected());
        EXPECT_EQ(copied->isEditable(), original->isEditable());
        EXPECT_EQ(copied->visibleZoomLevel(), original->visibleZoomLevel());
    }
}

TEST_F(MapLayerSelectionTest, TheButtonStandsAtTheTopRightOfTheMap) {
    // The upright tablet uses the drawer like the phone but expects the gap of the wide tablet, so
    // the top distance goes with the size and not with the host.
    const struct {
        Host host;
        QSize size;
        int top;
    } devices[] = {{Host::drawer, kPhone, 4},
                   {Host::window, kTabletLandscape, 8},
                   {Host::drawer, kTabletPortrait, 8}};
    for (const auto& device : devices) {
        showMap(device.host, device.size);
        const QRect button = selection_->geometry();
        EXPECT_EQ(button.top(), device.top);
        // QRect::right() is the last column inside the rectangle, hence the extra 1. On a map 412
        // wide the button must end at column 387, as 412 - 387 - 1 = 24.
        EXPECT_EQ(device.size.width() - button.right() - 1, 24);
        EXPECT_EQ(button.height(), 48);
        auto* label = selection_->button()->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("Layers"));
        leaveMap();
    }
}

TEST_F(MapLayerSelectionTest, TheOpenPanelOnEachDeviceClass) {
    // Creates missing parent directories too, and does no harm when the directory is already
    // there.
    QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    const struct {
        const char* file;
        Host host;
        QSize size;
    } devices[] = {{"map_layer_panel", Host::drawer, kPhone},
                   {"map_layer_panel_tablet_portrait", Host::drawer, kTabletPortrait},
                   {"map_layer_panel_tablet_landscape", Host::window, kTabletLandscape}};
    for (const auto& device : devices) {
        SCOPED_TRACE(device.file);
        showMap(device.host, device.size);
        press();
        ASSERT_NE(shownPanel(), nullptr);
        // With the basemaps open, as the user sees them once the entry is tapped.
        auto* basemaps = root_->findChild<BaseMapSelectionListItem*>();
        ASSERT_NE(basemaps, nullptr);
        // Opened through the controller instead of a click, then waited for, so that the picture
        // is not taken halfway through the expansion.
        basemaps->controller()->setExpanded(true);
        ASSERT_TRUE(waitUntil([basemaps] { return basemaps->isExpanded(); }, "the basemaps open"));
        settle();
        saveScreenshot(root_.get(), QString::fromLatin1(device.file));
        press();
        leaveMap();
    }
}

}  // namespace
}  // namespace tarnwell::testing
