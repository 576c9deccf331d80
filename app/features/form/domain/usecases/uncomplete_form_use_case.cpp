/*
 * Gathers every part's answers with the completion mark set to false, then hands them to one
 * transaction that reopens the parts and the job. Gathering finishes before the transaction
 * starts, so it never stays open while engines validate. Errors while gathering reach the caller
 * as exceptions; errors in the transaction come back as a Left.
 */
#include "uncomplete_form_use_case.h"

#include "completion_transaction.h"
#include "core/error/exception.h"
#include "features/form/domain/form_engine_manager.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace tarnwell {

UncompleteFormUseCase::UncompleteFormUseCase(std::shared_ptr<IFormService> formService,
                                             std::shared_ptr<IJobService> jobService,
                                             std::shared_ptr<IQueryExecutor> database)
    : formService_(std::move(formService)),
      jobService_(std::move(jobService)),
      database_(std::move(database)) {
}

QCoro::Task<UncompleteFormUseCase::Result> UncompleteFormUseCase::call(UncompleteFormParam params) {
    const std::int64_t jobId = params.jobId;
    const std::vector<DB_JobFormPart> parts = co_await formService_->getFormPartsByJobId(jobId);
    std::vector<NotedPartAnswers> noted;
    for (const DB_JobFormPart& part : parts) {
        const std::shared_ptr<quillmere::FormsEngine> engine = FormEngineManager::engineOf(part.id);
        // Validated for the answers only: reopening refuses nothing.
        quillmere::ValidData validated = engine->getValidatedData();
        // completeForm(false) returns the key of the part's completion mark. The answers were
        // taken before this call, so the mark is put into them by hand: a key "done" is stored as
        // "done": false.
        const QString mark = engine->completeForm(false);
        validated.data.insert(mark, false);
        noted.push_back({part.formId, part.id,
                         quillmere::Serialiser::serialize(quillmere::Value(validated.data))});
    }
    std::optional<AnyFailure> failure;
    try {
        co_await CompletionTransaction::run(*database_, formService_, jobService_, jobId,
                                            std::move(noted), false);
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        failure = AnyFailure(TransactionFailure(exceptionText(error)));
    }
    if (failure) {
        co_return Left(std::move(*failure));
    }
    co_return Right();
}

}  // namespace tarnwell
