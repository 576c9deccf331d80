/*
 * Fetches pages of jobs and uploads single jobs over REST, turning HTTP statuses and JSON into
 * results. A fetch goes from jobsQuery through the client to readPage, where refused statuses and
 * unreadable bodies become failures inside the Either. An upload puts the job's JSON and splits on
 * the status: a 200 is parsed by readReply, another status by readRefusal, and both throw
 * DeSerializationException when the reply does not fit. Read errors are reported before they
 * become the failure or exception the caller sees.
 */
#include "job_api_service.h"

#include <QStringList>

#include "core/error/de_serialization_exception.h"
#include "core/error/exception.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/json_reader.h"
#include "features/data_synchronisation_management/data/dataset_page_query.h"

namespace tarnwell {

namespace {

// A body of nothing but whitespace counts as none, since trimming leaves it empty.
bool hasBody(const HttpResponse& response) {
    return !response.rawBody.trimmed().isEmpty();
}

ApiFailure unhandledStatus(int status) {
    return ApiFailure(QStringLiteral("Jobs: Unhandled API response status."),
                      QStringLiteral("Status code %1").arg(status), status);
}

// The reply holds short-lived upload credentials: only the error's own text, which names keys
// and never values, is reported.
template <typename Model>
Model readReply(const Json& body) {
    try {
        return Model::fromJson(body);
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        throw DeSerializationException();
    }
}

SaveJobApiResponse readRefusal(int status, const Json& body) {
    try {
        // A 409 has to carry both a version and data, while other refusals need only a
        // statusMessage. A 409 lacking either field ends as a read error, not as a refusal.
        if (status == 409) {
            const QString version = json::requireString(body, "version");
            return SaveJobApiResponse::refused(status, json::requireString(body, "data"), version);
        }
        return SaveJobApiResponse::refused(status, json::requireString(body, "statusMessage"));
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        throw DeSerializationException();
    }
}

}  // namespace

JobApiService::JobApiService(std::shared_ptr<RestApiClient> restApi, Clock clock)
    : restApi_(std::move(restApi)), clock_(std::move(clock)) {
}

// Ids 5, 9 and -2 become "5,9,-2". With no ids "exclude" is still in the query with an empty text,
// whereas a missing token or date is passed on as nullopt.
QueryParameters JobApiService::jobsQuery(const std::optional<QString>& requestToken,
                                         const std::optional<DateTime>& modifiedSince,
                                         const std::vector<std::int64_t>& exclude) {
    QStringList ids;
    ids.reserve(static_cast<qsizetype>(exclude.size()));
    for (const std::int64_t id : exclude) {
        ids.append(QString::number(id));
    }
    std::optional<QString> since;
    if (modifiedSince) {
        since = DatasetPageQuery::modifiedSinceText(*modifiedSince);
    }
    return {{QStringLiteral("formVersion"), QString::number(kFormVersion)},
            {QStringLiteral("limit"), QString::number(kPageSize)},
            {QStringLiteral("exclude"), ids.join(QLatin1Char(','))},
            {QStringLiteral("requestToken"), requestToken},
            {QStringLiteral("modifiedSince"), since}};
}

QCoro::Task<Either<AnyFailure, JobApiResponse>> JobApiService::getJobsAsync(
    std::optional<QString> requestToken, std::optional<DateTime> modifiedSince,
    std::vector<std::int64_t> exclude) {
    QueryParameters query = jobsQuery(requestToken, modifiedSince, exclude);
    const QString path = QStringLiteral("jobs");
    const Either<ApiFailure, HttpResponse> reply = co_await restApi_->get(path, std::move(query));
    if (reply.isLeft()) {
        // A failure from the client is passed on wrapped and does not reach readPage.
        co_return Left(AnyFailure(reply.left()));
    }
    co_return readPage(reply.right());
}

Either<AnyFailure, JobApiResponse> JobApiService::readPage(const HttpResponse& response) const {
    switch (response.statusCode) {
        case 200:
            // Only a 200 leaves the switch this way and has its body read below; the other cases
            // return.
            break;
        case 202:
            // This is a Right, so the caller sees a valid page without jobs. No body is read for
            // it, so its time comes from the clock.
            return Right(
                JobApiResponse::withoutJobs(202, QStringLiteral("Request accepted"), clock_()));
        case 304:
            return Right(
                JobApiResponse::withoutJobs(304, QStringLiteral("Nothing Changed"), clock_()));
        case 410:
            return Left(AnyFailure(ApiFailure(QStringLiteral("Jobs: Data Changed while sync."),
                                              QStringLiteral("Status code 410"), 410)));
        default:
            return Left(AnyFailure(unhandledStatus(response.statusCode)));
    }
    if (!hasBody(response)) {
        // A failure that says "Status code 200" therefore means a successful reply with an empty
        // body.
        return Left(AnyFailure(unhandledStatus(200)));
    }
    try {
        return Right(JobApiResponse::fromJson(response.body));
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        return Left(AnyFailure(DeSerializationFailure(QStringLiteral("Job deserialization failed."),
                                                      exceptionText(error))));
    }
}

QCoro::Task<SaveJobApiResponse> JobApiService::saveJobAsync(SaveJobRequest request) {
    Json body = request.toJson();
    const QString path = QStringLiteral("job");
    const HttpResponse response = co_await restApi_->put(std::move(body), path);
    if (response.statusCode == 200) {
        // Checked before parsing, so that the report can say what was wrong without quoting the
        // reply.
        if (!response.body.is_object()) {
            CrashReporter::recordException(
                DeSerializationException(),
                QStringLiteral("The job upload's reply is not a JSON object"));
            throw DeSerializationException();
        }
        co_return readReply<SaveJobApiResponse>(response.body);
    }
    co_return readRefusal(response.statusCode, response.body);
}

}  // namespace tarnwell
