/*
 * Checks the values in which a synchronisation reports its end: a result with upload counts,
 * download counts or neither, wrapped as an outcome that is either a failure or a result. Two
 * small coroutines stand in for real work and are run through the trace factory, which hands back
 * a list of outcomes and notes success or failure on the trace. The last test fixes the spelling
 * of the upload statuses.
 */
#include "features/data_synchronisation_management/domain/synchronisation_result.h"

#include <gtest/gtest.h>

#include "core/analytics/trace_factory.h"
#include "features/data_synchronisation_management/domain/synchronisation_outcome.h"
#include "features/data_synchronisation_management/domain/upload_job_server_status.h"
#include "support/printers.h"
#include "task_outcome.h"

namespace tarnwell::testing {

namespace {

// The counts are taken by value, so the coroutine keeps its own copy and does not depend on the
// caller's temporary.
[[nodiscard]] QCoro::Task<SynchronisationOutcome> uploadedJobs(JobUploadResult counts) {
    SynchronisationResult result(counts);
    co_return Right(result);
}

// A failure between two successes shows that the order is kept and that one failure does not drop
// the others.
[[nodiscard]] QCoro::Task<SynchronisationOutcomes> datasetDownloads() {
    SynchronisationOutcomes outcomes;
    outcomes.push_back(Right(SynchronisationResult()));
    outcomes.push_back(Left(AnyFailure(DBFailure(QStringLiteral("Register: failed")))));
    outcomes.push_back(Right(SynchronisationResult(JobDownloadResult{.totalReceived = 4})));
    co_return outcomes;
}

}  // namespace

TEST(SynchronisationResultTest, CarriesTheCountsOfItsKindOrNone) {
    const SynchronisationResult plain;
    const SynchronisationResult upload(JobUploadResult{.uploaded = 5, .fileUploadFailed = 1});
    const SynchronisationResult download(JobDownloadResult{
        .totalReceived = 9, .existingFailed = 1, .downloaded = 4, .updated = 3, .cancelled = 1});

    EXPECT_TRUE(plain.isPlain());
    // Asking for counts of a kind the result does not carry gives null, so callers check the
    // pointer before reading.
    EXPECT_EQ(plain.jobUploadResult(), nullptr);
    EXPECT_EQ(plain.jobDownloadResult(), nullptr);

    ASSERT_NE(upload.jobUploadResult(), nullptr);
    EXPECT_FALSE(upload.isPlain());
    EXPECT_EQ(upload.jobUploadResult()->uploaded, 5);
    EXPECT_EQ(upload.jobUploadResult()->fileUploadFailed, 1);
    EXPECT_EQ(upload.jobDownloadResult(), nullptr);

    // A copy keeps its counts: outcomes are plain values.
    const SynchronisationOutcomes outcomes{Right(download), Right(upload)};
    // Reading the counts through the copied list shows that they travel with the outcome.
    const SynchronisationOutcomes copied = outcomes;
    ASSERT_NE(copied[0].right().jobDownloadResult(), nullptr);
    const JobDownloadResult counts = *copied[0].right().jobDownloadResult();
    EXPECT_EQ(counts.totalReceived, 9);
    EXPECT_EQ(counts.existingFailed, 1);
    EXPECT_EQ(counts.downloaded, 4);
    EXPECT_EQ(counts.updated, 3);
    EXPECT_EQ(counts.cancelled, 1);
    EXPECT_EQ(copied[1].right().jobUploadResult()->uploaded, 5);
}

TEST(SynchronisationResultTest, TracedTasksGiveTheirOutcomesAsAList) {
    auto trace = TraceFactory::create();
    const SynchronisationOutcomes single =
        finish(TraceFactory::traceSynchronisationDuration<SynchronisationResult>(
            QStringLiteral("job upload"),
            [] { return uploadedJobs(JobUploadResult{.uploaded = 2}); }, trace));
    // A task that gives one outcome comes back as a list of one, so callers handle both shapes
    // alike.
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].right().jobUploadResult()->uploaded, 2);
    EXPECT_EQ(trace->attribute(TraceFactory::kDownloadResult), QStringLiteral("success"));

    // A fresh trace, so that the "success" noted by the first run cannot be mistaken for this
    // run's result.
    trace = TraceFactory::create();
    const SynchronisationOutcomes several =
        finish(TraceFactory::traceSynchronisationDuration<SynchronisationResult>(
            QStringLiteral("registers"), &datasetDownloads, trace));
    ASSERT_EQ(several.size(), 3u);
    EXPECT_TRUE(several[0].right().isPlain());
    EXPECT_EQ(several[1].left(), DBFailure(QStringLiteral("Register: failed")));
    EXPECT_EQ(several[2].right().jobDownloadResult()->totalReceived, 4);
    // Only the failed outcome adds text: its message and a line break after the "fail: " prefix.
    // The two successes leave no mark.
    EXPECT_EQ(trace->attribute(TraceFactory::kDownloadResult),
              QStringLiteral("fail: Register: failed\n"));
}

TEST(UploadJobServerStatusTest, NamesAreSpelledAsTheValues) {
    QStringList names;
    for (const UploadJobServerStatus status : kUploadJobServerStatuses) {
        names << uploadJobServerStatusName(status);
    }
    // Compares whole lists, so the order of kUploadJobServerStatuses is fixed here along with the
    // spelling.
    EXPECT_EQ(names,
              (QStringList{"all_upload_success",
                           "job_upload_success_although_it_has_been_completed_on_another_device",
                           "job_upload_success_but_file_upload_failed",
                           "upload_failed_due_to_server_cancelled_the_job"}));
}

}  // namespace tarnwell::testing
