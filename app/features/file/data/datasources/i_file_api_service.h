#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>
#include <vector>

#include "core/utils/date_time.h"
#include "features/file/data/models/complete_upload_file_request.h"
#include "features/file/data/models/complete_upload_file_response.h"
#include "features/file/data/models/file_api_response.h"
#include "features/file/data/models/file_download_model.h"
#include "features/file/data/models/file_info_api_response.h"

namespace tarnwell {

// The organisation's three file routes. A transport failure or a 5xx of a GET throws Exception
// "Expected a Right value but got a Left value: …"; that of the PUT throws the client's
// exception. A body that does not parse is reported and throws DeSerializationException.
class IFileApiService {
public:
    virtual ~IFileApiService() = default;

    // One page of file information: 200 with a body gives the page; 202 and 304 give
    // FileInfoApiResponse::not200; 410 throws ApiException "Data Changed while sync" (410);
    // any other status, or 200 without a body, ApiException "Data error" with the status.
    [[nodiscard]] virtual QCoro::Task<FileInfoApiResponse> getFileInfoFromServerAsync(
        std::optional<QString> requestToken, std::optional<DateTime> modifiedSince) = 0;
    // The download addresses of the entries' files; anything but 200 with a body throws
    // ApiException "Data error" with the status.
    [[nodiscard]] virtual QCoro::Task<FileApiResponse> getFileUrlsFromServerAsync(
        std::vector<FileDownloadModel> entries) = 0;
    // Tells the server which files the device holds; anything but 200 with a body throws
    // ApiException "Data error" with the status.
    [[nodiscard]] virtual QCoro::Task<void> sendDownloadListToServerAsync(
        std::vector<FileDownloadModel> entries) = 0;
    // Confirms one file of an upload chain with PUT "upload-file"; 200 with a body gives the
    // reply (whose own "statusCode" may still refuse), anything else throws ApiException "Data
    // error" with the status.
    [[nodiscard]] virtual QCoro::Task<CompleteUploadFileResponse> completeUploadFileAsync(
        CompleteUploadFileRequest request) = 0;
};

}  // namespace tarnwell
