#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/domain/either.h"
#include "core/error/any_failure.h"
#include "core/utils/date_time.h"
#include "features/job/data/models/job_api_response.h"
#include "features/job/data/models/save_job_api_response.h"
#include "features/job/data/models/save_job_request.h"

namespace tarnwell {

// The organisation's job endpoints.
class IJobApiService {
public:
    virtual ~IJobApiService() = default;

    // One page of the user's jobs changed since the date, leaving out the excluded ids. A 202 or
    // 304 is a page without jobs carrying that status; every other outcome that is not a page
    // is a failure, never an error.
    [[nodiscard]] virtual QCoro::Task<Either<AnyFailure, JobApiResponse>> getJobsAsync(
        std::optional<QString> requestToken, std::optional<DateTime> modifiedSince,
        std::vector<std::int64_t> exclude) = 0;
    // Sends one job. A 200 gives the server's envelope, a 409 or another status below 500 that
    // status with the server's text. Throws: DeSerializationException for a reply that cannot be
    // read (reported without its body), the REST client's error for a transport error or 5xx.
    [[nodiscard]] virtual QCoro::Task<SaveJobApiResponse> saveJobAsync(SaveJobRequest request) = 0;
};

}  // namespace tarnwell
