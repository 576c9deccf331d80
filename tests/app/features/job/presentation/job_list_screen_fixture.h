/*
 * Runs the job list screen over the real job service and database and lets a test show it, tap its
 * cards and read its state. SetUp clears the tables and refills the service locator and the static
 * registries; a test then seeds jobs, calls showScreen() and only after that looks for cards or
 * taps them. The fixture and the screen share one cubit through the locator, which is how the
 * waits know when the list has loaded. That cubit lives as long as the fixture, while the widget
 * tree under root_ can be thrown away and built again within a test. TearDown takes the tree down
 * before the locator and the static state it relies on.
 */
#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include "core/presentation/widgets/details_widget/form_details_state_manager.h"
#include "core/presentation/widgets/details_widget/job_details_widget_state_manager.h"

#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/details_widget/i_details_widget_state_manager.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/lazy_row_list/lazy_row_list.h"
#include "core/presentation/widgets/support/test_pages.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/item_state_control_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/presentation/widgets/window/window_cubit.h"
#include "core/utils/service_locator.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/file/data/file_data_access.h"
#include "features/file/services/file_service.h"
#include "features/file/services/file_storage_manager.h"
#include "features/job/data/job_data_access.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/job/presentation/screens/device_job_list.h"
#include "features/job/presentation/test_job_pages.h"
#include "features/job/presentation/widgets/i_job_details_page_factory.h"
#include "features/job/presentation/widgets/job_card.h"
#include "features/job/services/job_service.h"
#include "features/map/domain/job_map_layer_view_model.h"
#include "root_state_holders.h"
#include "support/scoped_data_home.h"
#include "support/stored_registration.h"
#include "test_deadline.h"

namespace tarnwell::testing {

// The job list screen of the real job service on an encrypted file, under a root view that
// provides the application's holders, at a size the test picks.
class JobListScreenTest : public TableTest {
protected:
    static constexpr QSize kPhone{412, 860};
    static constexpr QSize kTabletPortrait{800, 1280};
    static constexpr QSize kTabletLandscape{1280, 800};
    // The stored registration and the seeded rows use this same instance and user; a row written
    // under another pair would not belong to the registered user.
    static constexpr std::int64_t kInstance = 7;
    static constexpr std::int64_t kUser = 3;

    void SetUp() override {
        // A static initializer runs once per process, so the fonts are loaded for the first test
        // only.
        static const bool fontsLoaded = [] {
            AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
            return true;
        }();
        static_cast<void>(fontsLoaded);
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        ASSERT_TRUE(registration_.isValid());
        for (const char* table : {"job_schema", "job_file_schema", "file_schema"}) {
            empty(QString::fromLatin1(table));
        }
        sl().reset();
        sl().registerFactory<WindowCubit>([] { return std::make_shared<WindowCubit>(); });
        sl().registerLazySingleton<SplitScreenCubit>(
            [] { return std::make_shared<SplitScreenCubit>(); });
        sl().registerLazySingleton<ItemStateControlCubit>(
            [] { return std::make_shared<ItemStateControlCubit>(); });
        sl().registerLazySingleton<DrawerHeightNotifier>(
            [] { return std::make_shared<DrawerHeightNotifier>(); });
        sl().registerLazySingleton<DrawerBloc>([] { return std::make_shared<DrawerBloc>(); });
        sl().registerLazySingleton<ActionableDetailsWidgetNotifier>(
            [] { return std::make_shared<ActionableDetailsWidgetNotifier>(); });
        // This factory and the next capture the fixture, which is why TearDown resets the locator
        // before the fixture is destroyed. The call to jobPages() is virtual, so a derived fixture
        // chooses the pages.
        sl().registerLazySingleton<IJobDetailsPageFactory>([this] { return jobPages(); });
        // Hands out the fixture's own cubit, so that listed() and the tests see the same state as
        // the screen.
        sl().registerLazySingleton<JobListCubit>([this] { return cubit_; });
        // The drawer's state and the manager registry are static and would carry over from an
        // earlier test, so both are put back before the managers are registered.
        DrawerWidget::setCurrentDrawerState(DrawerInitialState());
        DetailsWidgetStateManagerRegistry::reset();
        DetailsWidgetStateManagerRegistry::registerStateManager<JobPage>(jobManager_);
        DetailsWidgetStateManagerRegistry::registerStateManager<FormPage>(formManager_);
    }

    // The pages a tapped card opens.
    virtual std::shared_ptr<IJobDetailsPageFactory> jobPages() const {
        return std::make_shared<TestJobPages>();
    }

    void TearDown() override {
        // The widgets go first, and settle() carries out their deferred deletions while the
        // locator and the registries are still filled. Only then are those cleared.
        root_.reset();
        settle();
        IDetailsWidget::clearAllRootContainerStack();
        DetailsWidgetStateManagerRegistry::reset();
        DrawerWidget::setCurrentDrawerState(DrawerInitialState());
        sl().reset();
        AppAssets::setFolder(QString());
    }

    struct Seed {
        std::int64_t id;
        QString title;
        QString status = QStringLiteral("assigned");
        std::optional<QString> scheduledDate = std::nullopt;
        QString cardTemplate = QString();
    };

    // Builds one INSERT with a group of values per seed, so two seeds give two groups and 16
    // arguments. It needs at least one seed, as an empty list would leave the statement ending at
    // VALUES.
    static void insertJobs(const std::vector<Seed>& seeds) {
        QString sql = QStringLiteral(
            "INSERT INTO job_schema (erp_instance_id, id, code, user_id, form_id, title, details, "
            "address, job_sync_status, job_lifecycle_status, job_card_template, assigned_date, "
            "scheduled_date, long, lat) VALUES ");
        SqlArguments arguments;
        for (std::size_t index = 0; index < seeds.size(); ++index) {
            const Seed& seed = seeds[index];
            sql += (index == 0 ? QString() : QStringLiteral(", "))
                   + QStringLiteral(
                       "(?, ?, 'J', ?, 1, ?, '', ?, 'unSynced', ?, ?, 0, ?, 174.5, "
                       "-36.5)");
            // Eight arguments per seed, pushed in the order of the question marks in the group
            // above. A column added to one must be added to the other at the same place.
            arguments.push_back(SqlValue(kInstance));
            arguments.push_back(SqlValue(seed.id));
            arguments.push_back(SqlValue(kUser));
            arguments.push_back(SqlValue(seed.title));
            arguments.push_back(SqlValue(QStringLiteral("%1 Harbour Road, Tarnwell").arg(seed.id)));
            arguments.push_back(SqlValue(seed.status));
            arguments.push_back(SqlValue(seed.cardTemplate));
            // A seed without a date passes an empty value, not an empty text.
            arguments.push_back(seed.scheduledDate ? SqlValue(*seed.scheduledDate) : SqlValue());
        }
        finish(db().execute(sql, arguments));
    }

    // Shows the screen at the size and waits for its first list.
    void showScreen(QSize size) {
        // Replaces any tree shown before and deletes it. screen_ is owned by this tree, so it
        // dangles after root_ is reset until the next call here.
        root_ = std::make_unique<QWidget>();
        // The holders belong to the root view and are provided before the screen is made, so that
        // the screen can find them from its first moment.
        provideRootStateHolders(*new TopLevelBlocs(root_.get()));
        auto* fill = new QVBoxLayout(root_.get());
        fill->setContentsMargins(0, 0, 0, 0);
        screen_ = new DeviceJobList();
        fill->addWidget(screen_);
        root_->resize(size);
        root_->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return listed(); }, remainingTestWaitMs()));
        settle();
    }

    // True once loading has ended and the rows' list exists. The error state passes the first part
    // too, so a failed load is not mistaken for one still running.
    bool listed() const {
        const auto kind = cubit_->state().kind();
        return kind != JobListState::Kind::init && kind != JobListState::Kind::gettingData
               && screen_->listView() != nullptr
               && screen_->listView()->findChild<LazyRowList*>() != nullptr;
    }

    void turnTo(QSize size) {
        root_->resize(size);
        settle();
    }

    static void settle() {
        // processEvents() alone does not reliably deliver deferred deletions, so these are sent by
        // hand. The turns repeat because handling one event can post others, such as a layout
        // after a deletion. The count is fixed and nothing here waits for timers or background
        // work.
        for (int turn = 0; turn < 5; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The cards made now, top to bottom.
    std::vector<JobCard*> cards() const {
        std::vector<JobCard*> found;
        for (JobCard* card : screen_->findChildren<JobCard*>()) {
            if (card->isVisible()) {
                found.push_back(card);
            }
        }
        // findChildren() follows the object tree, not the screen, so the cards are sorted by their
        // global vertical position.
        std::sort(found.begin(), found.end(), [](JobCard* a, JobCard* b) {
            return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
        });
        return found;
    }

    // Finds only cards that are made and visible now; a job whose row the list has not built gives
    // null, even if it is loaded.
    JobCard* cardOf(std::int64_t id) const {
        for (JobCard* card : cards()) {
            if (card->job().id == id) {
                return card;
            }
        }
        return nullptr;
    }

    void tap(std::int64_t id) {
        JobCard* card = cardOf(id);
        ASSERT_NE(card, nullptr) << "no card of job " << id;
        // Clicks near the card's top left corner; without a point, QTest would click its centre.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(10, 10));
        settle();
    }

    StoredRegistration registration_{kInstance, kUser, QStringLiteral("HVDC")};
    ScopedDataHome data_;
    // Members are built in this order and each initializer uses the ones before it: the file
    // access goes into both the job service and its file service, and the job service into the
    // cubit.
    std::shared_ptr<FileDataAccess> files_ = std::make_shared<FileDataAccess>(sharedDb());
    std::shared_ptr<JobService> service_ = std::make_shared<JobService>(
        std::make_shared<JobDataAccess>(sharedDb()), files_, std::make_shared<FileStorageManager>(),
        std::make_shared<FileService>(files_), std::make_shared<JobMapLayerViewModel>(),
        std::make_shared<RecordingAnalyticsService>());
    std::shared_ptr<JobListCubit> cubit_ = std::make_shared<JobListCubit>(service_);
    // Of the kinds the split screen knows the job's and the forms' pages by.
    std::shared_ptr<IDetailsWidgetStateManager> jobManager_ =
        std::make_shared<JobDetailsWidgetStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> formManager_ =
        std::make_shared<FormDetailsStateManager>();
    std::unique_ptr<QWidget> root_;
    DeviceJobList* screen_ = nullptr;
};

}  // namespace tarnwell::testing
