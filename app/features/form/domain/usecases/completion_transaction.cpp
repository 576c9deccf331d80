/*
 * Writes a job's change of state and its parts' answers in one transaction. The work is packed
 * into an action for the database, which changes the job first and then writes the parts one after
 * another, all on the transaction's executor.
 */
#include "completion_transaction.h"

#include <stdexcept>

namespace tarnwell {

namespace {

// The form service reports a failed write as a Left value, which by itself would let the action
// end normally. Throwing makes the failure visible to the transaction.
void requireWritten(const Either<AnyFailure, Unit>& written) {
    if (written.isLeft()) {
        throw std::runtime_error(written.left().message().toStdString());
    }
}

QCoro::Task<Either<AnyFailure, Unit>> writePart(IFormService& formService,
                                                IQueryExecutor& transaction, std::int64_t jobId,
                                                NotedPartAnswers part, bool completed) {
    if (completed) {
        return formService.completeForm(jobId, part.formId, std::move(part.data), part.formPartId,
                                        &transaction);
    }
    return formService.saveForm(part.formId, part.formPartId, jobId, std::move(part.data),
                                &transaction);
}

}  // namespace

QCoro::Task<void> CompletionTransaction::run(IQueryExecutor& database,
                                             std::shared_ptr<IFormService> formService,
                                             std::shared_ptr<IJobService> jobService,
                                             std::int64_t jobId,
                                             std::vector<NotedPartAnswers> parts, bool completed) {
    // The action owns copies of what it needs, and writeIn takes these by value into its coroutine
    // frame. The running task therefore does not depend on the lambda's captures staying alive.
    IQueryExecutor::TransactionAction action = [formService, jobService, jobId, parts,
                                                completed](IQueryExecutor& transaction) {
        return writeIn(transaction, formService, jobService, jobId, parts, completed);
    };
    co_await database.transaction(std::move(action));
}

QCoro::Task<void> CompletionTransaction::writeIn(IQueryExecutor& transaction,
                                                 std::shared_ptr<IFormService> formService,
                                                 std::shared_ptr<IJobService> jobService,
                                                 std::int64_t jobId,
                                                 std::vector<NotedPartAnswers> parts,
                                                 bool completed) {
    if (completed) {
        co_await jobService->completeJob(jobId, &transaction);
    } else {
        co_await jobService->uncompleteJob(jobId, &transaction);
    }
    for (NotedPartAnswers& part : parts) {
        // Each write is awaited before the next begins, and the first failure ends the loop. With
        // three parts and a failure in the second, the third is not tried, and the first part's
        // row is rolled back with the job.
        requireWritten(
            co_await writePart(*formService, transaction, jobId, std::move(part), completed));
    }
}

}  // namespace tarnwell
