/*
 * Sends the file requests through the shared REST client and turns each reply into a model or an
 * exception. A method builds its query or JSON body, awaits the client, lets requireOkWithBody
 * refuse anything but a filled 200, and has parsed read the body. The page request alone sorts out
 * 202, 304 and 410 before that check. GET replies arrive as an Either that is opened with right(),
 * PUT replies as the response itself.
 */
#include "file_api_service.h"

#include "core/error/api_exception.h"
#include "core/error/de_serialization_exception.h"
#include "core/utils/crash_reporter.h"
#include "features/data_synchronisation_management/data/business_data_service.h"
#include "features/data_synchronisation_management/data/dataset_page_query.h"

namespace tarnwell {

namespace {

bool hasBody(const HttpResponse& response) {
    return !business_data_service::isEmptyBody(response);
}

// The message is the same for each refusal, so the status is what tells them apart. It can be 200,
// namely when the body was empty.
[[noreturn]] void throwDataError(int status) {
    throw ApiException(QStringLiteral("Data error"), status);
}

// The body read into its model; one that does not fit is reported and throws
// DeSerializationException.
template <typename Model>
Model parsed(const HttpResponse& response) {
    try {
        return Model::fromJson(response.body);
    } catch (const std::exception& error) {
        // Reported here because the exception thrown next carries nothing of the original error.
        CrashReporter::recordException(error);
        throw DeSerializationException();
    }
}

HttpResponse requireOkWithBody(const HttpResponse& response) {
    if (response.statusCode != 200 || !hasBody(response)) {
        throwDataError(response.statusCode);
    }
    return response;
}

}  // namespace

FileApiService::FileApiService(std::shared_ptr<RestApiClient> restApi)
    : restApi_(std::move(restApi)) {
}

QCoro::Task<FileInfoApiResponse> FileApiService::getFileInfoFromServerAsync(
    std::optional<QString> requestToken, std::optional<DateTime> modifiedSince) {
    QueryParameters query = DatasetPageQuery::forPage(requestToken, modifiedSince, kPageSize);
    const QString path = QStringLiteral("file-info");
    const auto reply = co_await restApi_->get(path, std::move(query));
    const HttpResponse& response = reply.right();
    // These must be picked out before requireOkWithBody, which would turn them into "Data error".
    if (response.statusCode == 202 || response.statusCode == 304) {
        co_return FileInfoApiResponse::not200(response.statusCode);
    }
    if (response.statusCode == 410) {
        throw ApiException(QStringLiteral("Data Changed while sync"), 410);
    }
    co_return parsed<FileInfoApiResponse>(requireOkWithBody(response));
}

QCoro::Task<FileApiResponse> FileApiService::getFileUrlsFromServerAsync(
    std::vector<FileDownloadModel> entries) {
    QueryParameters query;
    query.reserve(entries.size());
    for (const FileDownloadModel& entry : entries) {
        // The key repeats once per entry: ids 7 and 9 are sent as fileIds=7 and fileIds=9.
        query.emplace_back(QStringLiteral("fileIds"), QString::number(entry.id));
    }
    const QString path = QStringLiteral("files");
    const auto reply = co_await restApi_->get(path, std::move(query));
    co_return parsed<FileApiResponse>(requireOkWithBody(reply.right()));
}

QCoro::Task<void> FileApiService::sendDownloadListToServerAsync(
    std::vector<FileDownloadModel> entries) {
    // Created as an array, so that an empty list is sent as an empty array and not as null.
    Json files = Json::array();
    for (const FileDownloadModel& entry : entries) {
        files.push_back(entry.toRecord().toJson());
    }
    Json body = Json::object();
    body["files"] = std::move(files);
    const QString path = QStringLiteral("downloaded-files");
    const HttpResponse response = co_await restApi_->put(std::move(body), path);
    // Called for its check alone; the copy it returns is dropped.
    requireOkWithBody(response);
}

QCoro::Task<CompleteUploadFileResponse> FileApiService::completeUploadFileAsync(
    CompleteUploadFileRequest request) {
    const QString path = QStringLiteral("upload-file");
    Json body = request.toJson();
    const HttpResponse response = co_await restApi_->put(std::move(body), path);
    co_return parsed<CompleteUploadFileResponse>(requireOkWithBody(response));
}

}  // namespace tarnwell
