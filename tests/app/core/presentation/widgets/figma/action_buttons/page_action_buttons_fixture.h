/*
 * Gives widget tests of page action buttons a database, a service locator, page state managers and
 * a root view that all share the same state holders. The fixture's members hold those instances.
 * SetUp registers some with the locator and provides others on the root, so a press that reaches a
 * holder by either route changes the object the test inspects. A test then builds its buttons,
 * passes them to showRow, presses them, lets pending work run with settle or settleFor, and checks
 * the holders, the recorders or the stored rows. TearDown takes the widgets down before the global
 * state they may still use.
 */
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "core/analytics/screen_tracker.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_cubit.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/form_details_state_manager.h"
#include "core/presentation/widgets/details_widget/job_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/location_details_state_manager.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/figma/i_action_button.h"
#include "core/presentation/widgets/support/test_pages.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/item_state_control_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/presentation/widgets/window/window_cubit.h"
#include "features/adhoc_job/presentation/notifier/adhoc_job_parameter_notifier.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "features/form/presentation/widgets/form_details_root_container.h"
#include "features/form/presentation/widgets/i_job_forms_page_factory.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/job/presentation/notifier/job_layer_visibility_notifier.h"
#include "features/job/presentation/test_job_pages.h"
#include "features/job/presentation/widgets/i_job_page_action_button_factory.h"
#include "features/job/presentation/widgets/job_details_root_container.h"
#include "features/job/services/adhoc_job_fixture.h"
#include "features/layer_selection/data/layer_selection_data_access.h"
#include "features/layer_selection/presentation/cubit/layer_selection_cubit.h"
#include "features/layer_selection/services/layer_selection_service.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/presentation/cubit/job_selection_cubit.h"
#include "features/map/presentation/utils/map_layer_helper.h"
#include "features/map/presentation/widgets/action_buttons/form_page_action_button_factory.h"
#include "features/map/presentation/widgets/action_buttons/job_page_action_button_factory.h"
#include "root_state_holders.h"

namespace tarnwell::testing {

// The pages the buttons stand on, as far as the hosts see them.
class LocationTestPage final : public TitledPage<LocationTestPage> {
public:
    using TitledPage::TitledPage;
};

// Makes the forms page as the forms feature would, writing down what it was given.
class RecordingJobFormsPageFactory final : public IJobFormsPageFactory {
public:
    // The interface method is const, so the records below are mutable. Only the number of models
    // is kept, not the models themselves.
    std::shared_ptr<RootContainer> makeFormsPage(std::vector<FormBuilderModel> formBuilderModels,
                                                 bool isJobCompleted) const override {
        partsGiven.push_back(formBuilderModels.size());
        completedGiven.push_back(isJobCompleted);
        auto page = std::make_shared<FormPage>(QStringLiteral("Data Capture"));
        pages.push_back(page);
        return page;
    }
    // The three vectors grow together, one entry per call, so the same index in each describes the
    // same call. With two calls, the second one's page is pages[1] and its part count is
    // partsGiven[1].
    mutable std::vector<std::size_t> partsGiven;
    mutable std::vector<bool> completedGiven;
    mutable std::vector<std::shared_ptr<FormPage>> pages;
};

// Page action buttons in a row of their own under a root view that provides the application's
// real state holders, on a job, its forms and the layer catalogue in an encrypted file, with a
// recording analytics sink.
class PageActionButtonsTest : public AdhocJobTest {
protected:
    // addJobLayer inserts the layer under this id and jobLayerSelected looks it up by the same id,
    // so both must go on using this constant.
    static constexpr std::int64_t kJobLayerId = 3;
    static constexpr std::int64_t kAdhocJob = -5;

    static void SetUpTestSuite() {
        AdhocJobTest::SetUpTestSuite();
        // Done once per suite, after the base class's own suite setup, because neither the fonts
        // nor the folder changes between tests. mkpath also succeeds when the folder already
        // exists.
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }

    void SetUp() override {
        // The base setup comes first, since the steps below work on the database and the locator.
        AdhocJobTest::SetUp();
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        // Rows already in these tables would stand beside the ones addJobLayer inserts under fixed
        // ids, so the tables are emptied before that call further down.
        for (const char* table : {"map_layer_schema", "user_layer_selection_schema"}) {
            empty(QString::fromLatin1(table));
        }
        registerServices();
        registerPages();
        // The next four calls reset static state that outlives a single fixture object. Without
        // them a drawer state or a container stack left by another test would decide how the
        // buttons here behave.
        MapLayerHelper::reset();
        ScreenTracker::reset(QStringLiteral("jobList"), QString());
        IDetailsWidget::clearAllRootContainerStack();
        DrawerWidget::setCurrentDrawerState(DrawerInitialState());
        // Each test starts with the layer stored but not selected, so jobLayerSelected is false
        // until something changes the row.
        addJobLayer(false);
        root_ = std::make_unique<QWidget>();
        root_->resize(412, 860);
        // The holders are provided before any button is built, so that widgets created under the
        // root can find them.
        provideHolders(*new TopLevelBlocs(root_.get()));
        auto* column = new QVBoxLayout(root_.get());
        // Zero margins here and on the row put the buttons flush with the root's edges, and the
        // stretch added last takes the spare height, keeping the row at the top.
        column->setContentsMargins(0, 0, 0, 0);
        row_ = new QWidget(root_.get());
        (new QHBoxLayout(row_))->setContentsMargins(0, 0, 0, 0);
        column->addWidget(row_);
        column->addStretch(1);
    }

    void TearDown() override {
        // The widgets go first, and settle then runs the deletions they deferred while the state
        // managers and the locator's entries are still in place. Resetting the registry earlier
        // could leave a late destructor without its manager.
        root_.reset();
        settle();
        IDetailsWidget::clearAllRootContainerStack();
        DetailsWidgetStateManagerRegistry::reset();
        DrawerWidget::setCurrentDrawerState(DrawerInitialState());
        MapLayerHelper::reset();
        AppAssets::setFolder(QString());
        AdhocJobTest::TearDown();
    }

    void registerServices() {
        // The lambdas run when a service is first resolved, not here. Those that capture this read
        // the fixture's members at that moment, so they must not be resolved after the fixture is
        // gone. Resolving one yields the same object the test holds, not a copy.
        sl().registerLazySingleton<IAnalyticsService>([this] { return analytics_; });
        sl().registerLazySingleton<IJobService>([this] { return adhocJobs_; });
        sl().registerLazySingleton<JobLayerVisibilityNotifier>([this] { return jobLayer_; });
        sl().registerLazySingleton<AdhocJobParameterNotifier>([this] { return adhocJob_; });
        sl().registerLazySingleton<DrawerHeightNotifier>([this] { return drawerHeight_; });
        sl().registerLazySingleton<MapDetailsStateNotifier>(
            [] { return std::make_shared<MapDetailsStateNotifier>(); });
        sl().registerLazySingleton<DrawerBloc>([] { return std::make_shared<DrawerBloc>(); });
        sl().registerLazySingleton<SplitScreenCubit>([this] { return splitScreen_; });
        sl().registerLazySingleton<ActionableDetailsWidgetNotifier>(
            [] { return std::make_shared<ActionableDetailsWidgetNotifier>(); });
        // Registered as a factory, unlike its neighbours, so each resolution makes a new cubit
        // instead of sharing one.
        sl().registerFactory<WindowCubit>([] { return std::make_shared<WindowCubit>(); });
        // The virtual call happens inside the lambda, so a derived fixture swaps in other pages by
        // overriding jobFormsPages or jobDetailsPages, without registering anything again.
        sl().registerLazySingleton<IJobFormsPageFactory>([this] { return jobFormsPages(); });
        sl().registerLazySingleton<IJobDetailsPageFactory>([this] { return jobDetailsPages(); });
    }
    // The pages the buttons open: recorded test pages unless a test wants the real ones.
    virtual std::shared_ptr<IJobFormsPageFactory> jobFormsPages() const { return formsPages_; }
    virtual std::shared_ptr<IJobDetailsPageFactory> jobDetailsPages() const {
        return std::make_shared<TestJobPages>();
    }

    void registerPages() {
        // The reset drops earlier registrations, so further page types have to be registered after
        // this has run.
        DetailsWidgetStateManagerRegistry::reset();
        DetailsWidgetStateManagerRegistry::registerStateManager<JobPage>(jobPages_);
        DetailsWidgetStateManagerRegistry::registerStateManager<FormPage>(formPages_);
        DetailsWidgetStateManagerRegistry::registerStateManager<LocationTestPage>(locationPages_);
    }

    // The application's own button factories with the list and item holders they reach, and
    // the state managers of its real job and forms pages.
    void registerApplicationButtons() {
        // SetUp does not call this. A test that wants the real buttons calls it after SetUp,
        // because registerPages would clear the two state managers added at the end.
        sl().registerLazySingleton<ItemStateControlCubit>(
            [] { return std::make_shared<ItemStateControlCubit>(); });
        sl().registerLazySingleton<JobListCubit>([this] { return jobList_; });
        sl().registerLazySingleton<IJobPageActionButtonFactory>(
            [] { return std::make_shared<JobPageActionButtonFactory>(); });
        sl().registerLazySingleton<IFormPageActionButtonFactory>(
            [] { return std::make_shared<FormPageActionButtonFactory>(); });
        // The real page types share the manager instances already serving JobPage and FormPage, so
        // a test reads the state from jobPages_ or formPages_ whichever kind of page is shown.
        DetailsWidgetStateManagerRegistry::registerStateManager<JobDetailsRootContainer>(jobPages_);
        DetailsWidgetStateManagerRegistry::registerStateManager<FormDetailsRootContainer>(
            formPages_);
    }

    // The root's holders, these instances in place of the locator's.
    void provideHolders(TopLevelBlocs& blocs) {
        // The general set comes first and the fixture's own instances after it. In the opposite
        // order the general set would take their place, and the members a test inspects would not
        // be the ones the buttons use.
        provideRootStateHolders(blocs);
        blocs.provide<AppMenuBarCubit>(menuBar_);
        blocs.provide<SplitScreenCubit>(splitScreen_);
        blocs.provide<JobSelectionCubit>(jobSelection_);
        blocs.provide<LayerSelectionCubit>(layerSelection_);
        blocs.provide<CreateAdhocJobCubit>(creation_);
        blocs.provide<FormActionCubit>(formActions_);
        blocs.provide<JobListCubit>(jobList_);
    }

    // The built-in "Job" layer with the user's choice of it; choices belong to a stored user.
    static void addJobLayer(bool selected) {
        // The user row is inserted before the selection row that refers to it. All the statements
        // here are plain inserts, so calling this again does not change an earlier choice.
        insertUsers(db(), {kUser});
        finish(db().execute(
            QStringLiteral("INSERT INTO map_layer_schema (erp_instance_id, id, name, "
                           "is_editable, visible_zoom_level) VALUES (?, ?, 'Job', 1, 1.0)"),
            {SqlValue(kInstance), SqlValue(kJobLayerId)}));
        finish(db().insert(QStringLiteral("INSERT INTO user_layer_selection_schema "
                                          "(erp_instance_id, user_id, layer_id, is_selected) "
                                          "VALUES (?, ?, ?, ?)"),
                           {SqlValue(kInstance), SqlValue(kUser), SqlValue(kJobLayerId),
                            SqlValue(std::int64_t{selected ? 1 : 0})}));
    }
    static bool jobLayerSelected() {
        // Needs the row that addJobLayer stores: front and the dereference assume that a row
        // exists and that its value is not null. The query filters by layer alone, not by user.
        return *select(QStringLiteral("SELECT is_selected FROM user_layer_selection_schema "
                                      "WHERE layer_id = ?"),
                       {SqlValue(kJobLayerId)})
                    .front()
                    .integer(QStringLiteral("is_selected"))
               != 0;
    }
    static bool jobStored(std::int64_t id) {
        return !select(QStringLiteral("SELECT id FROM job_schema WHERE id = ?"), {SqlValue(id)})
                    .empty();
    }

    // Shows the buttons side by side in the row, as a page's header does.
    void showRow(const QList<QWidget*>& buttons) {
        // Each call adds another section to the row and leaves earlier ones in place. Settling
        // after show lets the layout and other posted events finish before the test presses
        // anything.
        row_->layout()->addWidget(IActionButton::buildActionButtonSection(buttons, row_));
        root_->show();
        settle();
    }

    // Lets deferred work (deletions, zero-delay timers) run.
    static void settle() {
        // One pass is not enough, because work that runs can queue more. A zero-delay timer may
        // fire in the first turn and call deleteLater, and whatever that destructor posts then
        // runs in the second turn. Five turns follow such chains while keeping the loop bounded.
        for (int turn = 0; turn < 5; ++turn) {
            QCoreApplication::processEvents();
            // processEvents by itself does not deliver deferred deletions when called outside a
            // running event loop, so they are sent explicitly.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Lets the database work started by a press run to its end.
    static void settleFor(int milliseconds) {
        // Waits the full time with events being processed, and does not return early when the work
        // is done. The settle afterwards picks up what the last results queued.
        QTest::qWait(milliseconds);
        settle();
    }

    // A drawer host showing a page of the type, its manager active there.
    template <typename Page>
    std::shared_ptr<DrawerWidget> drawerShowing(std::shared_ptr<Page> page) {
        auto drawer = std::make_shared<DrawerWidget>();
        // EXPECT is used because ASSERT needs a function returning void. When loading fails the
        // test is marked as failed but still receives the drawer and carries on.
        EXPECT_TRUE(finish(drawer->loadContent(page, root_.get())));
        return drawer;
    }

    // These members are built with the fixture object, before SetUp runs, so what they take from
    // the base class must be ready once its constructor is done. They are initialised in order of
    // declaration, so analytics_ and jobMapLayer_ must stay above the cubits that receive them.
    std::shared_ptr<RecordingAnalyticsService> analytics_ =
        std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<JobMapLayerViewModel> jobMapLayer_ = std::make_shared<JobMapLayerViewModel>();
    std::shared_ptr<JobLayerVisibilityNotifier> jobLayer_ =
        std::make_shared<JobLayerVisibilityNotifier>();
    std::shared_ptr<AdhocJobParameterNotifier> adhocJob_ =
        std::make_shared<AdhocJobParameterNotifier>();
    std::shared_ptr<DrawerHeightNotifier> drawerHeight_ = std::make_shared<DrawerHeightNotifier>();
    std::shared_ptr<RecordingJobFormsPageFactory> formsPages_ =
        std::make_shared<RecordingJobFormsPageFactory>();

    std::shared_ptr<AppMenuBarCubit> menuBar_ = std::make_shared<AppMenuBarCubit>(analytics_);
    std::shared_ptr<SplitScreenCubit> splitScreen_ = std::make_shared<SplitScreenCubit>();
    std::shared_ptr<JobSelectionCubit> jobSelection_ =
        std::make_shared<JobSelectionCubit>(adhocJobs_, jobMapLayer_);
    std::shared_ptr<LayerSelectionCubit> layerSelection_ = std::make_shared<LayerSelectionCubit>(
        std::make_shared<LayerSelectionService>(
            std::make_shared<LayerSelectionDataAccess>(sharedDb())),
        analytics_);
    std::shared_ptr<CreateAdhocJobCubit> creation_ =
        std::make_shared<CreateAdhocJobCubit>(adhocJobs_, formService_);
    std::shared_ptr<FormActionCubit> formActions_ =
        std::make_shared<FormActionCubit>(formService_, getForm_, save_, requestForm_,
                                          requestLocation_, complete_, uncomplete_, adhocJobs_);
    std::shared_ptr<JobListCubit> jobList_ = std::make_shared<JobListCubit>(adhocJobs_);

    std::shared_ptr<IDetailsWidgetStateManager> jobPages_ =
        std::make_shared<JobDetailsWidgetStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> formPages_ =
        std::make_shared<FormDetailsStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> locationPages_ =
        std::make_shared<LocationDetailsStateManager>();

    std::unique_ptr<QWidget> root_;
    // Owned by root_ as its Qt child and never deleted directly. The pointer is usable from SetUp
    // until TearDown resets root_.
    QWidget* row_ = nullptr;
};

}  // namespace tarnwell::testing
