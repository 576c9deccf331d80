/*
 * Completes a job's parts in two passes over their opened engines: the first validates them, the
 * second sets the completed marks and notes the answers for the transaction. The marks live in the
 * engines, where no database rollback reaches them, so the use case records which engines it
 * marked and clears them when an exception arrives.
 */
#include "complete_form_use_case.h"

#include "completion_transaction.h"
#include "core/error/exception.h"
#include "features/form/domain/form_engine_manager.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace tarnwell {

namespace {

const QString kCompleteFailed = QStringLiteral("Complete job form failed, transaction error ");

}  // namespace

CompleteFormUseCase::CompleteFormUseCase(std::shared_ptr<IFormService> formService,
                                         std::shared_ptr<IJobService> jobService,
                                         std::shared_ptr<IQueryExecutor> database)
    : formService_(std::move(formService)),
      jobService_(std::move(jobService)),
      database_(std::move(database)) {
}

QCoro::Task<CompleteFormUseCase::Result> CompleteFormUseCase::call(JobFormParams params) {
    std::optional<AnyFailure> failure;
    // Declared outside the try block and filled by reference, so the catch block still knows which
    // engines were marked before the exception.
    Engines marked;
    try {
        // False is returned before the marking starts, so this path has no marks to undo.
        if (!co_await complete(params.jobId, marked)) {
            failure = AnyFailure(FormValidationFailure(kValidationFailed));
        }
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        failure = AnyFailure(TransactionFailure(kCompleteFailed + exceptionText(error)));
        // Nothing was stored, so the forms must stay editable.
        for (const std::shared_ptr<quillmere::FormsEngine>& engine : marked) {
            engine->completeForm(false);
        }
    }
    if (failure) {
        co_return Left(std::move(*failure));
    }
    co_return Right();
}

QCoro::Task<bool> CompleteFormUseCase::complete(std::int64_t jobId, Engines& marked) {
    const std::vector<DB_JobFormPart> parts = co_await formService_->getFormPartsByJobId(jobId);
    // All engines are looked up before the first is validated or marked, so a missing one throws
    // while the forms are untouched.
    Engines engines;
    for (const DB_JobFormPart& part : parts) {
        engines.push_back(FormEngineManager::engineOf(part.id));
    }
    // Starts true, so a job without parts counts as valid and is completed with no answers to
    // write.
    bool allValid = true;
    for (const std::shared_ptr<quillmere::FormsEngine>& engine : engines) {
        // No early stop: every form shows its errors.
        allValid = engine->getValidatedData().valid && allValid;
    }
    if (!allValid) {
        co_return false;
    }
    std::vector<NotedPartAnswers> noted = markParts(parts, engines, marked);
    co_await CompletionTransaction::run(*database_, formService_, jobService_, jobId,
                                        std::move(noted), true);
    co_return true;
}

std::vector<NotedPartAnswers> CompleteFormUseCase::markParts(
    const std::vector<DB_JobFormPart>& parts, const Engines& engines, Engines& marked) {
    std::vector<NotedPartAnswers> noted;
    // The engines were collected in the order of the parts, so one index names both.
    for (std::size_t index = 0; index < parts.size(); ++index) {
        quillmere::FormsEngine& engine = *engines[index];
        quillmere::ValidData validated = engine.getValidatedData();
        if (!validated.valid) {
            continue;
        }
        const QString mark = engine.completeForm(true);
        marked.push_back(engines[index]);
        // The answers were read before the mark was set, so the key that completeForm gave is
        // added by hand.
        validated.data.insert(mark, true);
        noted.push_back({parts[index].formId, parts[index].id,
                         quillmere::Serialiser::serialize(quillmere::Value(validated.data))});
    }
    return noted;
}

}  // namespace tarnwell
