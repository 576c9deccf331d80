#pragma once

#include <functional>
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "i_job_api_service.h"

namespace tarnwell {

class JobApiService final : public IJobApiService {
public:
    using Clock = std::function<DateTime()>;
    static constexpr int kFormVersion = 2;
    static constexpr int kPageSize = 2000;

    // The client must outlive every task started. The clock stamps the pages without jobs.
    explicit JobApiService(std::shared_ptr<RestApiClient> restApi, Clock clock = &DateTime::now);

    [[nodiscard]] QCoro::Task<Either<AnyFailure, JobApiResponse>> getJobsAsync(
        std::optional<QString> requestToken, std::optional<DateTime> modifiedSince,
        std::vector<std::int64_t> exclude) override;
    [[nodiscard]] QCoro::Task<SaveJobApiResponse> saveJobAsync(SaveJobRequest request) override;

    // "formVersion", "limit", "exclude" (the ids joined by ","), "requestToken" and
    // "modifiedSince", the last two bare when absent.
    static QueryParameters jobsQuery(const std::optional<QString>& requestToken,
                                     const std::optional<DateTime>& modifiedSince,
                                     const std::vector<std::int64_t>& exclude);

private:
    Either<AnyFailure, JobApiResponse> readPage(const HttpResponse& response) const;

    std::shared_ptr<RestApiClient> restApi_;
    Clock clock_;
};

}  // namespace tarnwell
