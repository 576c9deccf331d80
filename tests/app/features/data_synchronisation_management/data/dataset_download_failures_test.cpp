/*
 * Checks how download outcomes become failure values: a table of reply statuses goes through
 * forStatus, then the three factories that take an error text are called directly. The fixed
 * message is for the reader, opening with the dataset's name where one is passed, while the part
 * that varies, a status code or the caller's text, is kept in the detail.
 */
#include "features/data_synchronisation_management/data/dataset_download_failures.h"

#include <gtest/gtest.h>

#include "core/error/failures.h"
#include "features/data_synchronisation_management/domain/server_data_reloaded_synchronisation_failure.h"

namespace tarnwell::testing {

namespace {

struct StatusFailureCase {
    int statusCode;
    const char* className;
    QString message;
    // Compared only when the result is an ApiFailure. Empty in such a row means the failure holds
    // no code of its own: for 404 the number appears in the detail alone.
    std::optional<int> apiStatusCode;
};

}  // namespace

TEST(DatasetDownloadFailuresTest, EachReplyStatusEndsInItsFailureNamingTheDataset) {
    // 202, 410 and 416 have their own messages; 200, 304 and 404 stand for the fallback, so even a
    // 200 passed here counts as unhandled.
    const std::vector<StatusFailureCase> cases = {
        {202, "ApiFailure",
         QStringLiteral(
             "Register: Request accepted. Data is not ready yet, Please try again later."),
         202},
        {410, "ApiFailure", QStringLiteral("Register: Data Changed while sync."), 410},
        {416, "ServerDataReloadedSynchronisationFailure",
         QStringLiteral("Register: Requested Range Not Satisfiable. Please tap the \u201cTry "
                        "Again\u201d button to fix this data sync issue."),
         std::nullopt},
        {200, "ApiFailure", QStringLiteral("Register: Unhandled API response status."),
         std::nullopt},
        {304, "ApiFailure", QStringLiteral("Register: Unhandled API response status."),
         std::nullopt},
        {404, "ApiFailure", QStringLiteral("Register: Unhandled API response status."),
         std::nullopt},
    };
    for (const auto& expected : cases) {
        // Every row shares the same assertions, so the trace tells which status failed.
        SCOPED_TRACE(expected.statusCode);
        const AnyFailure failure =
            DatasetDownloadFailures::forStatus(DatasetName::register_, expected.statusCode);

        EXPECT_STREQ(failure->className(), expected.className);
        EXPECT_EQ(failure.message(), expected.message);
        EXPECT_EQ(failure.detail(), QStringLiteral("Status code %1").arg(expected.statusCode));
        // A failure of another type skips this block silently; the className check above is what
        // catches a wrong type.
        if (const auto* api = failure.as<ApiFailure>()) {
            EXPECT_EQ(api->statusCode(), expected.apiStatusCode);
        }
        if (const auto* reloaded = failure.as<ServerDataReloadedSynchronisationFailure>()) {
            EXPECT_EQ(reloaded->datasetName(), DatasetName::register_);
        }
    }
}

TEST(DatasetDownloadFailuresTest, DecodingSwapAndUnexpectedErrorsKeepTheErrorAsDetail) {
    const AnyFailure decoding =
        DatasetDownloadFailures::undecodablePage(DatasetName::contact, QStringLiteral("no id"));
    const AnyFailure swap =
        DatasetDownloadFailures::swapFailed(DatasetName::contact, QStringLiteral("disk full"));
    const AnyFailure unexpected = DatasetDownloadFailures::downloadError(QStringLiteral("boom"));

    EXPECT_EQ(decoding, DeSerializationFailure(QStringLiteral("Contact: deserialization failed "
                                                              "from json."),
                                               QStringLiteral("no id")));
    EXPECT_EQ(swap, DBFailure(QStringLiteral("Contact, Error syncing data from staging to "
                                             "primary table."),
                              QStringLiteral("disk full")));
    // downloadError takes no dataset, so its message names none.
    EXPECT_EQ(unexpected,
              ServiceFailure(QStringLiteral("Error downloading data."), QStringLiteral("boom")));
}

}  // namespace tarnwell::testing
