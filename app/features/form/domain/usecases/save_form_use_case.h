#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/form/domain/job_form_params.h"
#include "features/form/services/i_form_service.h"
#include "features/job/services/i_job_service.h"

namespace tarnwell {

// Saves the opened answers of every part of a job into the history, and tells whether they
// changed since the last save.
class SaveFormUseCase final : public UseCase<Unit, JobFormParams> {
public:
    SaveFormUseCase(std::shared_ptr<IFormService> formService,
                    std::shared_ptr<IJobService> jobService);

    // Appends a latest row for every part, changed or not, each in its own transaction. A part
    // without an engine, or a history write that fails, stops the save with the
    // TransactionFailure "Save job form failed, transaction error ..."; parts saved before it
    // stay saved.
    [[nodiscard]] QCoro::Task<Result> call(JobFormParams params) override;

    // False at once for a completed job. Otherwise marks the job in progress and pending sync,
    // then answers whether any part's answers differ from its latest stored ones (none stored
    // counts as "{}"). A part without an engine throws FormEngineNotFound.
    [[nodiscard]] QCoro::Task<bool> checkFormForUpdate(std::int64_t jobId);

private:
    [[nodiscard]] QCoro::Task<std::optional<AnyFailure>> saveParts(std::int64_t jobId);

    std::shared_ptr<IFormService> formService_;
    std::shared_ptr<IJobService> jobService_;
};

}  // namespace tarnwell
