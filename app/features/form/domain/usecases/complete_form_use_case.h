#pragma once

#include <memory>
#include <vector>

#include "core/domain/usecases/use_case.h"
#include "features/form/domain/job_form_params.h"
#include "features/form/services/i_form_service.h"
#include "features/job/services/i_job_service.h"
#include "noted_part_answers.h"
#include "quillmere/src/api/forms_engine.h"

namespace tarnwell {

// Validates every opened part of a job and, when all are valid, completes the job and the
// parts in one transaction.
class CompleteFormUseCase final : public UseCase<Unit, JobFormParams> {
public:
    static inline const QString kValidationFailed =
        QStringLiteral("Kindly review and address the errors in the form.");

    // The database is where the transaction is opened.
    CompleteFormUseCase(std::shared_ptr<IFormService> formService,
                        std::shared_ptr<IJobService> jobService,
                        std::shared_ptr<IQueryExecutor> database);

    // Every part is validated, so each shows its errors; any invalid part gives the
    // FormValidationFailure and stores nothing. A missing engine, a form whose view never
    // started or a failed write gives the TransactionFailure "Complete job form failed,
    // transaction error ..."; the job and the parts are then as they were, and the engines'
    // completed marks are removed again.
    [[nodiscard]] QCoro::Task<Result> call(JobFormParams params) override;

private:
    using Engines = std::vector<std::shared_ptr<quillmere::FormsEngine>>;

    // False when a part is invalid; nothing is stored then.
    [[nodiscard]] QCoro::Task<bool> complete(std::int64_t jobId, Engines& marked);
    // Sets the marks of the parts still valid and notes their answers with the mark.
    static std::vector<NotedPartAnswers> markParts(const std::vector<DB_JobFormPart>& parts,
                                                   const Engines& engines, Engines& marked);

    std::shared_ptr<IFormService> formService_;
    std::shared_ptr<IJobService> jobService_;
    std::shared_ptr<IQueryExecutor> database_;
};

}  // namespace tarnwell
