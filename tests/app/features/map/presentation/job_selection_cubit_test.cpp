// The job layer's state holder over the real job service and store on an encrypted file.
#include "features/map/presentation/cubit/job_selection_cubit.h"

#include <QTemporaryDir>
#include <stdexcept>

#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/utils/service_locator.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/file/data/file_data_access.h"
#include "features/file/services/file_service.h"
#include "features/file/services/file_storage_manager.h"
#include "features/job/data/job_data_access.h"
#include "features/job/services/job_service.h"
#include "features/map/domain/job_map_layer_view_model.h"
#include "state_recorder.h"
#include "support/scoped_data_home.h"
#include "support/stored_registration.h"

namespace tarnwell::testing {
namespace job_selection_cases {

using Status = JobSelectionStatus;

constexpr std::int64_t kInstance = 7;
constexpr std::int64_t kUser = 3;
// A second user in the same instance, whose rows must stay out of sight.
constexpr std::int64_t kOtherUser = 4;

class JobSelectionCubitTest : public TableTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(data_.isValid());
        // The database is shared between tests, so rows left by an earlier one are removed before
        // the registration names the current instance and user.
        for (const char* table : {"job_schema", "job_file_schema", "file_schema"}) {
            empty(QString::fromLatin1(table));
        }
        registration_ = std::make_unique<StoredRegistration>(kInstance, kUser);
    }
    // A test may have dropped the registration already; resetting an empty pointer does nothing.
    void TearDown() override { registration_.reset(); }

    static void insertJob(std::int64_t id, double lat, double lng, std::int64_t user = kUser,
                          bool deleted = false) {
        // Waits for the insert, so the row is stored when this returns. Use queueJob() where the
        // insert must overlap other work.
        finish(queueJob(id, lat, lng, user, deleted));
    }
    // The insert queued on the database's worker, behind what is queued already.
    [[nodiscard]] static QCoro::Task<std::int64_t> queueJob(std::int64_t id, double lat, double lng,
                                                            std::int64_t user = kUser,
                                                            bool deleted = false) {
        // The seven values follow the question marks: instance, id, user, title, latitude,
        // longitude and the deleted flag as 0 or 1. The other columns are the same for each job.
        return db().execute(
            QStringLiteral("INSERT INTO job_schema (erp_instance_id, id, code, user_id, form_id, "
                           "title, details, job_sync_status, job_lifecycle_status, "
                           "assigned_date, lat, long, is_deleted) VALUES (?, ?, 'J', ?, 1, ?, "
                           "'', 'unSynced', 'assigned', 0, ?, ?, ?)"),
            {SqlValue(kInstance), SqlValue(id), SqlValue(user),
             SqlValue(QStringLiteral("Job %1").arg(id)), SqlValue(lat), SqlValue(lng),
             SqlValue(std::int64_t{deleted ? 1 : 0})});
    }

    // The statuses in the order they were emitted since the recorder was last cleared.
    std::vector<Status> statuses() const {
        std::vector<Status> out;
        for (const JobSelectionState& state : recorder_.states) {
            out.push_back(state.status);
        }
        return out;
    }
    std::vector<std::int64_t> layerJobIds() const {
        std::vector<std::int64_t> ids;
        for (const JobModel& job : layer_->jobs()) {
            ids.push_back(job.id);
        }
        return ids;
    }
    std::optional<std::int64_t> selectedId() const {
        return layer_->selectedJob() ? std::optional(layer_->selectedJob()->id) : std::nullopt;
    }
    // A missing extent reads "none", which no text of four numbers can equal, so one comparison
    // covers both whether there is a box and where it lies.
    static QString boxOf(const std::optional<GeometryExtent>& extent) {
        if (!extent) {
            return QStringLiteral("none");
        }
        return QStringLiteral("%1 %2 %3 %4")
            .arg(extent->minLat)
            .arg(extent->minLong)
            .arg(extent->maxLat)
            .arg(extent->maxLong);
    }

    ScopedDataHome data_;
    // Held by pointer so that a test can take the registration away halfway through.
    std::unique_ptr<StoredRegistration> registration_;
    std::shared_ptr<JobDataAccess> jobs_ = std::make_shared<JobDataAccess>(sharedDb());
    std::shared_ptr<FileDataAccess> files_ = std::make_shared<FileDataAccess>(sharedDb());
    std::shared_ptr<JobMapLayerViewModel> layer_ = std::make_shared<JobMapLayerViewModel>();
    std::shared_ptr<RecordingAnalyticsService> analytics_ =
        std::make_shared<RecordingAnalyticsService>();
    // Writes selections to the same view model that the cubit is given below, so the members above
    // must be built first. All of this is built before SetUp() runs, hence before there is a
    // registration.
    std::shared_ptr<JobService> service_ =
        std::make_shared<JobService>(jobs_, files_, std::make_shared<FileStorageManager>(),
                                     std::make_shared<FileService>(files_), layer_, analytics_);
    JobSelectionCubit cubit_{service_, layer_};
    // Last, because it records from the cubit; it is also destroyed first, while the cubit still
    // exists.
    StateRecorder<JobSelectionCubit> recorder_{cubit_};
};

TEST_F(JobSelectionCubitTest, EachReloadPutsAllTheUsersLiveJobsOnTheLayer) {
    EXPECT_EQ(cubit_.state().status, Status::initial);
    insertJob(1, -41.2, 174.7);
    insertJob(2, -36.8, 174.7);
    // Deleted, and the next one belongs to the other user: neither may reach the layer.
    insertJob(3, -41.2, 174.8, kUser, true);
    insertJob(4, -41.2, 174.8, kOtherUser);
    finish(cubit_.refreshJobLayer());
    // Far apart and out of any one view: the layer holds them all.
    EXPECT_EQ(layerJobIds(), (std::vector<std::int64_t>{1, 2}));
    // A stored job shows up only with the next reload, which replaces the whole list.
    insertJob(5, -41.3, 174.7);
    finish(cubit_.refreshJobLayer());
    EXPECT_EQ(layerJobIds(), (std::vector<std::int64_t>{1, 2, 5}));
    EXPECT_EQ(statuses(), (std::vector{Status::loading, Status::onMapLoadedSuccess, Status::loading,
                                       Status::onMapLoadedSuccess}));
    EXPECT_EQ(toString(cubit_.state().status),
              QStringLiteral("JobSelectionStatus.onMapLoadedSuccess"));
}

TEST_F(JobSelectionCubitTest, OverlappingReloadsTellOnceAndKeepTheListThatCameLast) {
    insertJob(1, -41.2, 174.7);
    // Notes the length of the list at each change, so that both the number of reloads that arrived
    // and the last one's result can be checked.
    std::vector<std::size_t> listsSet;
    QObject::connect(layer_.get(), &JobMapLayerViewModel::changed,
                     [&] { listsSet.push_back(layer_->jobs().size()); });
    // A QCoro task starts running when it is called, so the first reload's read is under way
    // before the insert is queued.
    QCoro::Task<void> first = cubit_.refreshJobLayer();
    // Not waited for: the second reload starts while the first one's reads are under way.
    QCoro::Task<std::int64_t> inserting = queueJob(2, -41.2, 174.8);
    QCoro::Task<void> second = cubit_.refreshJobLayer();
    finish(std::move(first));
    finish(std::move(inserting));
    finish(std::move(second));
    // Two reloads, yet one pair of statuses: a state equal to the current one is not emitted
    // again, so the second loading and the second success go unrecorded.
    EXPECT_EQ(statuses(), (std::vector{Status::loading, Status::onMapLoadedSuccess}));
    // Both reloads still set their list. The check below does not fix how many jobs the last list
    // has, only that no earlier list replaces it.
    ASSERT_EQ(listsSet.size(), 2u);
    EXPECT_EQ(layer_->jobs().size(), listsSet.back());
}

TEST_F(JobSelectionCubitTest, ATapSelectsTheFirstStoredJobInsideTheBoxEdgesIncluded) {
    insertJob(1, -41.0, 174.0);
    // Jobs 1 and 2 are the exact corners of the box in the fourth row, and each is a corner of a
    // smaller box before it. Job 3 is in none of the boxes.
    insertJob(2, -40.9, 174.1);
    insertJob(3, -42.0, 175.0);
    const struct {
        const char* name;
        GeometryExtent box;
        bool found;
        std::optional<std::int64_t> selected;
    } kTaps[] = {
        {"nothing inside", {-41.5, 174.5, -41.4, 174.6}, false, std::nullopt},
        {"one on the south-west corner", {-41.0, 174.0, -40.95, 174.05}, true, 1},
        {"one on the north-east corner", {-40.95, 174.05, -40.9, 174.1}, true, 2},
        {"two inside, the first wins", {-41.0, 174.0, -40.9, 174.1}, true, 1},
        {"nothing again clears the selection", {-30, 170, -29, 171}, false, std::nullopt},
    };
    // The rows run in order on one cubit. The count goes 0, 1, 2, 3, 3, as a tap that finds
    // nothing logs no event.
    std::size_t drillDowns = 0;
    for (const auto& tap : kTaps) {
        SCOPED_TRACE(tap.name);
        // Each row then sees just the two statuses of its own tap.
        recorder_.states.clear();
        // The query reads the store, not the layer's list, which was never loaded here.
        EXPECT_EQ(finish(cubit_.tapOnJob(tap.box)), tap.found);
        EXPECT_EQ(selectedId(), tap.selected);
        // A hit keeps the box that was tapped, not the job's own point; a miss leaves no box, even
        // after a row that had one.
        EXPECT_EQ(boxOf(layer_->selectedExtent()),
                  tap.found ? boxOf(tap.box) : QStringLiteral("none"));
        EXPECT_EQ(statuses(),
                  (std::vector{Status::onTap, tap.found ? Status::onTapLoadedSuccess
                                                        : Status::onTapObjectNotFound}));
        drillDowns += tap.found ? 1 : 0;
        // Stops the test on a wrong count, so that back() below is never called on an empty list.
        ASSERT_EQ(analytics_->events.size(), drillDowns);
    }
    EXPECT_EQ(analytics_->events.back().name, QStringLiteral("drilldown_mapElement"));
    EXPECT_EQ(analytics_->events.back().parameters, Json::parse(R"({"map_element_type":"Job"})"));
}

TEST_F(JobSelectionCubitTest, ASelectionByIdIsTheJobsPointWithoutAnEvent) {
    insertJob(-2, -41.25, 174.75);
    finish(cubit_.tapOnJobById(-2));
    EXPECT_EQ(selectedId(), -2);
    // Both corners are the job's position, a box without size. A negative id is looked up like any
    // other.
    EXPECT_EQ(boxOf(layer_->selectedExtent()), QStringLiteral("-41.25 174.75 -41.25 174.75"));
    EXPECT_EQ(statuses(), (std::vector{Status::onTap, Status::onTapLoadedSuccess}));
    EXPECT_TRUE(analytics_->events.empty());
}

TEST_F(JobSelectionCubitTest, AnIdNotOfThisUsersJobsSelectsNothing) {
    // Ad-hoc jobs made on one device by two users may share a negative id.
    insertJob(-1, -41.25, 174.75, kOtherUser);
    insertJob(5, -41.0, 174.0);
    // The first id exists but belongs to the other user; the second has no row at all.
    for (const std::int64_t id : {std::int64_t{-1}, std::int64_t{404}}) {
        SCOPED_TRACE(id);
        // Selects a real job first, so that the miss has something to clear. The recorder is
        // emptied afterwards to leave this selection out of the statuses.
        finish(cubit_.tapOnJobById(5));
        ASSERT_EQ(selectedId(), 5);
        recorder_.states.clear();
        finish(cubit_.tapOnJobById(id));
        EXPECT_EQ(selectedId(), std::nullopt);
        EXPECT_EQ(boxOf(layer_->selectedExtent()), QStringLiteral("none"));
        EXPECT_EQ(statuses(), (std::vector{Status::onTap, Status::onTapObjectNotFound}));
    }
    EXPECT_TRUE(analytics_->events.empty());
}

TEST_F(JobSelectionCubitTest, AFailingQueryLeavesTheStartStateAndFailsTheTask) {
    insertJob(1, -41.0, 174.0);
    finish(cubit_.refreshJobLayer());
    // Without a registration every job read throws.
    registration_.reset();
    recorder_.states.clear();
    // The exception passes through the task to whoever awaits it. No failure status is emitted, so
    // the cubit stays at loading.
    EXPECT_THROW(finish(cubit_.refreshJobLayer()), std::logic_error);
    EXPECT_EQ(cubit_.state().status, Status::loading);
    // The list from the earlier, successful reload survives the failed one.
    EXPECT_EQ(layerJobIds(), (std::vector<std::int64_t>{1}));
    EXPECT_THROW(finish(cubit_.tapOnJobById(1)), std::logic_error);
    EXPECT_EQ(cubit_.state().status, Status::onTap);
    // Job 1 lies inside this box, so the throw comes from the missing registration and not from an
    // empty result.
    EXPECT_THROW(finish(cubit_.tapOnJob({-41.1, 173.9, -40.9, 174.1})), std::logic_error);
    // Three calls but two statuses: the second tap's start state equals the one the first tap left
    // behind, so it is not emitted again.
    EXPECT_EQ(statuses(), (std::vector{Status::loading, Status::onTap}));
    EXPECT_TRUE(analytics_->events.empty());
}

}  // namespace job_selection_cases
}  // namespace tarnwell::testing
