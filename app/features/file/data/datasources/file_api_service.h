/*
 * Implements the file routes on one shared REST client, with every result delivered through a
 * coroutine task.
 */
#pragma once

#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "i_file_api_service.h"

namespace tarnwell {

class FileApiService final : public IFileApiService {
public:
    // The page size getFileInfoFromServerAsync puts into each page query; the other requests are
    // not paged.
    static constexpr int kPageSize = 2000;

    // The client must outlive every task started.
    explicit FileApiService(std::shared_ptr<RestApiClient> restApi);

    [[nodiscard]] QCoro::Task<FileInfoApiResponse> getFileInfoFromServerAsync(
        std::optional<QString> requestToken, std::optional<DateTime> modifiedSince) override;
    [[nodiscard]] QCoro::Task<FileApiResponse> getFileUrlsFromServerAsync(
        std::vector<FileDownloadModel> entries) override;
    [[nodiscard]] QCoro::Task<void> sendDownloadListToServerAsync(
        std::vector<FileDownloadModel> entries) override;
    [[nodiscard]] QCoro::Task<CompleteUploadFileResponse> completeUploadFileAsync(
        CompleteUploadFileRequest request) override;

private:
    // The object's one field: no request leaves anything behind here that a later one would read.
    std::shared_ptr<RestApiClient> restApi_;
};

}  // namespace tarnwell
