// The manual synchronisation as the data management tab runs it: the driver from the service
// locator over the real services, a registered device on a real encrypted file and the local
// server's control, dataset, job, file and object routes, with the server's faults.
#include "features/data_synchronisation_management/support/manual_synchronisation_fixture.h"

namespace tarnwell::testing {

namespace manual_synchronisation_cases {

using namespace manual_synchronisation;
using Kind = DataSynchronisationManagementState::Kind;

TEST_F(ManualSynchronisationTest, AllGroupsThenAReloadedDatasetRepairedByTheCorrection) {
    // Every group: the control refresh, the offline datasets, the jobs both ways, the bookings
    // and the attachments. Only the stand-ins of the reference groups this build lacks fail.
    const DataSynchronisationManagementState first = synchronise(true, true, true);
    EXPECT_EQ(linesOf(first), QStringList());
    EXPECT_EQ(standIns(first), 37);
    const int expectedKind = standIns(first) == 0 ? int(Kind::dataSynchronisationSuccessResult)
                                                  : int(Kind::dataSynchronisationFailureResult);
    EXPECT_EQ(int(first.kind()), expectedKind);
    // 1 refresh, 10 offline datasets, upload, download, bookings, attachments.
    EXPECT_EQ(first.results().size(), 15u);
    EXPECT_EQ(requestsTo("PUT", kPrefix + "control"), 1);
    EXPECT_GE(requestsTo("GET", kPrefix + "jobs"), 1);
    EXPECT_GE(requestsTo("GET", kPrefix + "file-info"), 1);
    QStringList firstAsked = datasetRequests();
    QStringList full;
    for (const QString& path : kOfflinePaths + QStringList{"job-resource-bookings"}) {
        full << path + QStringLiteral("?limit=10000&requestToken&modifiedSince");
    }
    EXPECT_EQ(firstAsked, full);
    EXPECT_EQ(rowsOf("record_classification_schema"),
              std::int64_t(sampleSize("record-classification")));
    EXPECT_EQ(rowsOf("job_resource_booking_schema"),
              std::int64_t(sampleSize("job-resource-bookings")));
    EXPECT_GT(rowsOf("job_schema"), 0);
    const JobDownloadResult* downloaded = nullptr;
    for (const SynchronisationResult& result : first.results()) {
        downloaded = downloaded ? downloaded : result.jobDownloadResult();
    }
    ASSERT_NE(downloaded, nullptr);
    EXPECT_EQ(downloaded->totalReceived, rowsOf("job_schema"));

    // Both datasets reloaded on the server and the control refresh refused: the offline
    // dataset's and the bookings' lines carry their corrections, the refresh's none.
    server().admin("POST", "/admin/datasets/record-classification/reload");
    server().admin("POST", "/admin/datasets/job-resource-bookings/reload");
    server().addFault(
        {{"method", "PUT"}, {"path", kPrefix + "control"}, {"status", 503}, {"times", 1}});
    const DataSynchronisationManagementState second = synchronise(true, false, true);
    ASSERT_EQ(second.kind(), Kind::dataSynchronisationFailureResult);
    const QStringList lines = linesOf(second);
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Registration failed.|")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("|-")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Record Classification: ")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("|Status code 416|recordClassification")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Job Resource Booking: ")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("|Status code 416|jobResourceBooking")));

    // "Try Again": the correction, then the same groups. The two datasets come in full, the
    // others since their last download.
    server().admin("POST", "/admin/datasets/record-classification/records",
                   {{"id", 7001},
                    {"isActive", true},
                    {"code", "REL"},
                    {"name", "Reloaded"},
                    {"colour", "#1565C0"},
                    {"confidential", false},
                    {"dataSensitivity", "Internal"},
                    {"icon", "book"},
                    {"recordNote", nullptr}});
    finish(sl().get<DataSynchronisationCorrectionService>()
               ->correctLocalDataFromSynchronisationFailureResult(second.failureDetails()));
    server().clearRequests();
    const DataSynchronisationManagementState third = synchronise(true, false, true);
    EXPECT_EQ(linesOf(third), QStringList());
    const QStringList asked = datasetRequests();
    ASSERT_EQ(asked.size(), 11);
    EXPECT_EQ(asked[0],
              QStringLiteral("record-classification?limit=10000&requestToken&modifiedSince"));
    EXPECT_EQ(asked[10],
              QStringLiteral("job-resource-bookings?limit=10000&requestToken&modifiedSince"));
    EXPECT_NE(asked[1], QStringLiteral("health-and-safety?limit=10000&requestToken&modifiedSince"));
    EXPECT_EQ(rowsOf("record_classification_schema"),
              std::int64_t(sampleSize("record-classification")));
    EXPECT_EQ(finish(db().select(QStringLiteral(
                         "SELECT name FROM record_classification_schema WHERE id = 7001")))
                  .size(),
              1u);
}

}  // namespace manual_synchronisation_cases

}  // namespace tarnwell::testing
