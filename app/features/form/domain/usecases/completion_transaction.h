#pragma once

#include <memory>
#include <vector>

#include "features/form/services/i_form_service.h"
#include "features/job/services/i_job_service.h"
#include "noted_part_answers.h"

namespace tarnwell {

// The one transaction in which a job and its parts are completed or reopened together.
class CompletionTransaction {
public:
    // Completes (or reopens) the job, then appends each part's latest history row with the
    // completed flag. A history write that fails throws and so rolls back all of it: the job
    // must never change state with the parts' old answers.
    [[nodiscard]] static QCoro::Task<void> run(IQueryExecutor& database,
                                               std::shared_ptr<IFormService> formService,
                                               std::shared_ptr<IJobService> jobService,
                                               std::int64_t jobId,
                                               std::vector<NotedPartAnswers> parts, bool completed);

private:
    [[nodiscard]] static QCoro::Task<void> writeIn(IQueryExecutor& transaction,
                                                   std::shared_ptr<IFormService> formService,
                                                   std::shared_ptr<IJobService> jobService,
                                                   std::int64_t jobId,
                                                   std::vector<NotedPartAnswers> parts,
                                                   bool completed);
};

}  // namespace tarnwell
