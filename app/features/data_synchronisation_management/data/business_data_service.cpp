/*
 * Checks a page body member by member, turns it into a PageEnvelope, and holds the download steps
 * that do not depend on a dataset's types. The records stay in the body for the template to
 * convert; once they are staged, syncControlValues fills the row that the swap writes along with
 * them. reportingErrors wraps whole downloads, so an exception that nothing caught earlier ends
 * there as a failure value.
 */
#include "business_data_service.h"

#include "core/domain/i_registration_context.h"
#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"
#include "dataset_server_timestamp.h"

namespace tarnwell::business_data_service {

namespace {

const Json& requirePresent(const Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end()) {
        throw JsonTypeError(std::string("JSON member \"") + key + "\" is missing");
    }
    return *found;
}

// Checks each element up front, so the caller can convert record after record without testing for
// objects; an empty array passes and gives a page without rows.
const Json& recordsOf(const Json& data) {
    const Json& records = json::requireArray(data, "records");
    for (const Json& record : records) {
        if (!record.is_object()) {
            throw JsonTypeError("JSON member \"records\" holds a value that is not an object");
        }
    }
    return records;
}

}  // namespace

PageEnvelope readEnvelope(const Json& body) {
    QString version = json::requireString(body, "version");
    const auto statusCode =
        static_cast<int>(json::toInteger(requirePresent(body, "statusCode"), "statusCode"));
    QString message = json::requireString(body, "message");
    const Json& data = json::requireObject(body, "data");
    const DateTime timestamp = DatasetServerTimestamp::require(data, "timestamp");
    // A null token marks the last page, so the key itself must be there: a body without it is
    // refused here, before its value is read.
    requirePresent(data, "nextRequestToken");
    std::optional<QString> nextRequestToken = json::stringOrNull(data, "nextRequestToken");
    // The envelope points into data, so body must outlive it.
    return {std::move(version),          statusCode,      std::move(message), timestamp,
            std::move(nextRequestToken), &recordsOf(data)};
}

bool isEmptyBody(const HttpResponse& response) {
    return response.rawBody.trimmed().isEmpty();
}

void refuseRepeatedToken(const QString& token) {
    throw JsonTypeError("The page hands back the request token it was asked with: "
                        + token.toStdString());
}

QString missingTimestampError() {
    return QStringLiteral("No page arrived with the server's timestamp: the first reply was 304");
}

SyncControlSchemaCompanion syncControlValues(std::optional<std::int64_t> id, std::int64_t datasetId,
                                             DateTime lastSyncDate) {
    SyncControlSchemaCompanion values;
    if (id) {
        values.id = *id;
    }
    values.datasetId = datasetId;
    values.erpInstanceId = std::int64_t{IRegistrationContext::current().erpInstanceId()};
    values.lastSyncDate = lastSyncDate;
    values.userId = std::int64_t{IRegistrationContext::current().userId()};
    return values;
}

std::int64_t currentErpInstanceId() {
    return IRegistrationContext::current().erpInstanceId();
}

QCoro::Task<SynchronisationOutcome> reportingErrors(QCoro::Task<SynchronisationOutcome> task) {
    QString error = QStringLiteral("Unknown error");
    try {
        // An exception of the task comes out at this co_await, hence inside the try; a Left it
        // returns passes through unchanged and unreported.
        SynchronisationOutcome outcome = co_await std::move(task);
        co_return outcome;
    } catch (const std::exception& thrown) {
        CrashReporter::recordException(thrown);
        error = exceptionText(thrown);
    } catch (...) {
        // What is not a std::exception offers no text, so "Unknown error" stands.
        CrashReporter::instance().recordError(error, {});
    }
    co_return Left(DatasetDownloadFailures::downloadError(error));
}

}  // namespace tarnwell::business_data_service
