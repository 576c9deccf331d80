#pragma once

#include <memory>
#include <vector>

#include "core/domain/usecases/use_case.h"
#include "features/form/services/i_form_service.h"
#include "features/job/services/i_job_service.h"
#include "uncomplete_form_param.h"

namespace tarnwell {

// Reopens every part of a job and the job in one transaction; parts with errors are reopened
// too.
class UncompleteFormUseCase final : public UseCase<Unit, UncompleteFormParam> {
public:
    // The database is where the transaction is opened.
    UncompleteFormUseCase(std::shared_ptr<IFormService> formService,
                          std::shared_ptr<IJobService> jobService,
                          std::shared_ptr<IQueryExecutor> database);

    // A part without an engine, or whose view never started, throws before anything is
    // stored. A database error or a failed history write rolls the transaction back and gives
    // a TransactionFailure with the error's text.
    [[nodiscard]] QCoro::Task<Result> call(UncompleteFormParam params) override;

private:
    std::shared_ptr<IFormService> formService_;
    std::shared_ptr<IJobService> jobService_;
    std::shared_ptr<IQueryExecutor> database_;
};

}  // namespace tarnwell
