// The job service over the real job store, file service and media folders.
#include "features/job/services/job_service.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/job_details_widget_state_manager.h"
#include "core/utils/dot_env.h"
#include "core/utils/service_locator.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/file/data/file_data_access.h"
#include "features/file/services/file_service.h"
#include "features/file/services/file_storage_manager.h"
#include "features/job/data/job_data_access.h"
#include "features/job/presentation/notifier/job_layer_visibility_notifier.h"
#include "features/job/presentation/widgets/job_details_page_factory.h"
#include "features/job/presentation/widgets/job_details_root_container.h"
#include "features/job/services/job_feature_as_registered.h"
#include "features/map/domain/job_map_layer_view_model.h"
#include "features/map/presentation/cubit/job_selection_cubit.h"
#include "service_locator_functions.h"
#include "support/scoped_data_home.h"
#include "support/stored_registration.h"

namespace tarnwell::testing {

namespace job_service_cases {

// These two ids are also written out as 7 and 3 in the SQL of the file rows below, and the user id
// in the media path, so a change here has to be made there as well.
constexpr std::int64_t kInstance = 7;
constexpr std::int64_t kUser = 3;

// Runs the service on real stores and a temporary data home. The map layer and the analytics
// recorder are kept as members, so a test can see what the service did to them.
class JobServiceTest : public TableTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(registration_.isValid());
        ASSERT_TRUE(data_.isValid());
        // The rows are cleared before a test and not after it, so whatever an earlier test left in
        // the shared database cannot change the counts and lists checked here.
        for (const char* table :
             {"job_schema", "job_file_schema", "file_schema", "form_history_schema"}) {
            empty(QString::fromLatin1(table));
        }
    }
    // googletest runs this even when an ASSERT has ended the test early, so registrations in the
    // locator do not reach the next test.
    void TearDown() override { sl().reset(); }

    // Places the job at longitude 174.5 and latitude -36.5, inside the extent from -37, 174 to
    // -36, 175 that the tests ask for. The columns take longitude first, while the extent starts
    // with latitude.
    static void insertJob(std::int64_t id) {
        finish(db().execute(
            QStringLiteral("INSERT INTO job_schema (erp_instance_id, id, code, user_id, form_id, "
                           "title, details, job_sync_status, job_lifecycle_status, "
                           "assigned_date, long, lat) VALUES (?, ?, 'J', ?, 1, 'Job', '', "
                           "'unSynced', 'assigned', 0, 174.5, -36.5)"),
            {SqlValue(kInstance), SqlValue(id), SqlValue(kUser)}));
    }
    // The layout is spelled out instead of being asked of the storage manager, so the deletion
    // test checks the service against an independent path. The folder 3 is the user id.
    QString mediaFolder(std::int64_t jobId) const {
        return data_.path() + QStringLiteral("/Kestrane Solutions/Tarnwell/HVDC/media/3/")
               + QString::number(jobId);
    }

    // Members are built in this order: the registration and data home come before the stores, and
    // service_ comes last because its initializer copies the pointers above it. Moved higher, it
    // would read members not yet constructed.
    StoredRegistration registration_{kInstance, kUser, QStringLiteral("HVDC")};
    ScopedDataHome data_;
    std::shared_ptr<JobDataAccess> jobs_ = std::make_shared<JobDataAccess>(sharedDb());
    std::shared_ptr<FileDataAccess> files_ = std::make_shared<FileDataAccess>(sharedDb());
    std::shared_ptr<JobMapLayerViewModel> layer_ = std::make_shared<JobMapLayerViewModel>();
    std::shared_ptr<RecordingAnalyticsService> analytics_ =
        std::make_shared<RecordingAnalyticsService>();
    JobService service_{jobs_,
                        files_,
                        std::make_shared<FileStorageManager>(),
                        std::make_shared<FileService>(files_),
                        layer_,
                        analytics_};
};

// Selecting a job sets job and extent on the layer and logs one event. Selecting nothing clears
// both, even though an extent is passed, and logs no further event.
TEST_F(JobServiceTest, SelectingAJobSetsTheLayerAndLogsTheDrillDown) {
    QSignalSpy changes(layer_.get(), &JobMapLayerViewModel::changed);
    JobModel job;
    job.id = 12;
    const GeometryExtent extent{-37, 174, -36, 175};
    service_.selectJob(job, extent);
    ASSERT_TRUE(layer_->selectedJob());
    EXPECT_EQ(layer_->selectedJob()->id, 12);
    ASSERT_TRUE(layer_->selectedExtent());
    EXPECT_EQ(layer_->selectedExtent()->toBounds(), extent.toBounds());
    ASSERT_EQ(analytics_->events.size(), 1u);
    EXPECT_EQ(analytics_->events[0].name, QStringLiteral("drilldown_mapElement"));
    EXPECT_EQ(analytics_->events[0].parameters, Json::parse(R"({"map_element_type":"Job"})"));

    service_.selectJob(std::nullopt, extent);
    EXPECT_FALSE(layer_->selectedJob());
    EXPECT_FALSE(layer_->selectedExtent());
    EXPECT_EQ(analytics_->events.size(), 1u);
    // A lower bound, since the layer may signal the job and the extent separately. Two calls must
    // give at least two signals.
    EXPECT_GE(changes.count(), 2);
}

// Job 77 has a media folder and a form history row but no row in job_schema, so the clean-up must
// not depend on finding the job first.
TEST_F(JobServiceTest, DeletingAnUnknownJobStillRemovesItsMediaAndRows) {
    ASSERT_TRUE(QDir().mkpath(mediaFolder(77)));
    QFile photo(mediaFolder(77) + QStringLiteral("/photo.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.close();
    // A neighbouring job's folder under the same user, there to show that the deletion stops at
    // folder 77 and does not take its parent.
    ASSERT_TRUE(QDir().mkpath(mediaFolder(78)));
    finish(
        db().execute(QStringLiteral("INSERT INTO form_history_schema (job_id, form_id, data, "
                                    "is_lasted, is_completed, created_time) VALUES (77, 1, "
                                    "'{}', 1, 0, 0)")));
    EXPECT_TRUE(finish(service_.deleteJob(77)));
    EXPECT_FALSE(QDir(mediaFolder(77)).exists());
    EXPECT_TRUE(QDir(mediaFolder(78)).exists());
    EXPECT_EQ(count(QStringLiteral("form_history_schema")), 0);
}

// Job 1 has two files and job 2 has none. The lists are compared with what the file service gives
// for the same job, so reading through the job service must neither drop nor reorder files.
TEST_F(JobServiceTest, ReadsTakeTheFileServicesListOfEachJob) {
    insertJob(1);
    insertJob(2);
    // Ids and names run in opposite orders: file 10 is b.pdf and file 11 is a.pdf. Sorting by id
    // and sorting by name therefore give different lists, and the comparison below can tell them
    // apart.
    finish(db().execute(QStringLiteral(
        "INSERT INTO file_schema (erp_instance_id, id, name, file_size, content_type, "
        "file_timestamp) VALUES (7, 10, 'b.pdf', 1, 'application/pdf', 0), "
        "(7, 11, 'a.pdf', 1, 'application/pdf', 0)")));
    finish(db().execute(QStringLiteral(
        "INSERT INTO job_file_schema (erp_instance_id, job_id, user_id, file_id, is_active) "
        "VALUES (7, 1, 3, 10, 1), (7, 1, 3, 11, 1)")));
    const std::vector<JobModel> jobs = finish(service_.getJobs());
    ASSERT_EQ(jobs.size(), 2u);
    const std::vector<FileModel> expected = finish(FileService(files_).getJobFiles(1));
    EXPECT_EQ(jobs[0].files, expected);
    EXPECT_TRUE(jobs[1].files.empty());

    const std::optional<JobModel> one = finish(service_.getJobById(1));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->files, expected);
    // An unknown id gives an empty optional, not an error.
    EXPECT_FALSE(finish(service_.getJobById(404)));
    EXPECT_EQ(finish(service_.getJobsByExtent({-37, 174, -36, 175})).size(), 2u);
}

// Checks the application's own registration: the interfaces resolve to the real classes, and
// asking twice gives the same object. A second JobService or layer would hold state the rest of
// the application does not see.
TEST_F(JobServiceTest, TheServiceAndTheStoreAreSharedSingletons) {
    registerJobFeatureAsTheApplicationDoes(sharedDb(), analytics_);
    EXPECT_NE(dynamic_cast<JobService*>(sl().get<IJobService>().get()), nullptr);
    EXPECT_EQ(sl().get<IJobService>(), sl().get<IJobService>());
    EXPECT_NE(dynamic_cast<JobDataAccess*>(sl().get<IJobDataAccess>().get()), nullptr);
    EXPECT_EQ(sl().get<IJobDataAccess>(), sl().get<IJobDataAccess>());
    EXPECT_EQ(sl().get<JobMapLayerViewModel>(), sl().get<JobMapLayerViewModel>());
    EXPECT_EQ(sl().get<JobSelectionCubit>(), sl().get<JobSelectionCubit>());
    EXPECT_EQ(sl().get<JobSelectionCubit>()->state().status, JobSelectionStatus::initial);
    EXPECT_FALSE(sl().get<JobLayerVisibilityNotifier>()->isVisible());
    // The job list and the map open the job's details page, whose manager the locator holds.
    EXPECT_NE(dynamic_cast<JobDetailsPageFactory*>(sl().get<IJobDetailsPageFactory>().get()),
              nullptr);
    // The registry finds the manager by the type of the page's root container. It must be the very
    // object the locator holds, or the page and its callers would work on different states.
    EXPECT_EQ(DetailsWidgetStateManagerRegistry::getByRootContainerType(
                  RootContainerType::of<JobDetailsRootContainer>()),
              sl().get<JobDetailsWidgetStateManager>());
    // The registry and DotEnv are process-wide and TearDown resets just the locator, so they are
    // cleared here. The checks above are EXPECTs, so a failed one still reaches these lines.
    DetailsWidgetStateManagerRegistry::reset();
    sl().reset();
    DotEnv::instance().loadFromText({});
}

}  // namespace job_service_cases

}  // namespace tarnwell::testing
