/*
 * Writes the answers held by a job's engines to the history and compares them with what was last
 * stored. Both paths walk the same part list and serialise each engine with serializedDataOf, so
 * what is compared has the same form as what is saved. Neither path creates an engine: the parts
 * must have been opened before.
 */
#include "save_form_use_case.h"

#include "core/error/exception.h"
#include "features/form/domain/form_data_comparison.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/form/domain/forms_engine_extension.h"

namespace tarnwell {

namespace {

// The trailing space separates the prefix from the cause: the message "disk full" gives "Save job
// form failed, transaction error disk full".
const QString kSaveFailed = QStringLiteral("Save job form failed, transaction error ");
const QString kNoStoredAnswers = QStringLiteral("{}");

}  // namespace

SaveFormUseCase::SaveFormUseCase(std::shared_ptr<IFormService> formService,
                                 std::shared_ptr<IJobService> jobService)
    : formService_(std::move(formService)), jobService_(std::move(jobService)) {
}

QCoro::Task<std::optional<AnyFailure>> SaveFormUseCase::saveParts(std::int64_t jobId) {
    const std::vector<DB_JobFormPart> parts = co_await formService_->getFormPartsByJobId(jobId);
    for (const DB_JobFormPart& part : parts) {
        // A missing engine throws here. The exception leaves saveParts and becomes a
        // TransactionFailure in call, with the same prefix as a returned failure.
        const std::shared_ptr<quillmere::FormsEngine> engine = FormEngineManager::engineOf(part.id);
        QString data = serializedDataOf(*engine);
        const Either<AnyFailure, Unit> saved =
            co_await formService_->saveForm(part.formId, part.id, jobId, std::move(data));
        if (saved.isLeft()) {
            // The history store has reported it; a save that wrote nothing must not pass, and
            // the store's cause (a full disk) goes with it.
            std::optional<AnyFailure> failure = AnyFailure(
                TransactionFailure(kSaveFailed + saved.left().message(), saved.left().detail()));
            co_return failure;
        }
    }
    co_return std::nullopt;
}

QCoro::Task<SaveFormUseCase::Result> SaveFormUseCase::call(JobFormParams params) {
    std::optional<AnyFailure> failure;
    try {
        failure = co_await saveParts(params.jobId);
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        failure = AnyFailure(TransactionFailure(kSaveFailed + exceptionText(error)));
    }
    if (failure) {
        co_return Left(std::move(*failure));
    }
    co_return Right();
}

QCoro::Task<bool> SaveFormUseCase::checkFormForUpdate(std::int64_t jobId) {
    if (co_await jobService_->getJobLifecycleStatusById(jobId) == JobLifecycleStatus::completed) {
        co_return false;
    }
    // Runs before the comparison, so asking about an uncompleted job changes the job even when the
    // answer is false.
    co_await jobService_->saveJob(jobId);
    const std::vector<DB_JobFormPart> parts = co_await formService_->getFormPartsByJobId(jobId);
    for (const DB_JobFormPart& part : parts) {
        const std::shared_ptr<quillmere::FormsEngine> engine = FormEngineManager::engineOf(part.id);
        const QString current = serializedDataOf(*engine);
        const std::optional<QString> stored =
            co_await formService_->getFormPartDataByJobFormPartId(jobId, part.id);
        if (formDataDiffers(current, stored.value_or(kNoStoredAnswers))) {
            // One differing part settles the answer, so the engines of later parts are not looked
            // up.
            co_return true;
        }
    }
    co_return false;
}

}  // namespace tarnwell
