/*
 * Turns synchronisation tasks into lists of outcomes. run awaits one operation inside its trace
 * and converts a std::exception into a single Left entry; runAll awaits run for one task at a time
 * and joins the lists, so a failed task adds its entry and the loop goes on.
 */
#include "synchronisation_task_runner.h"

#include <exception>

#include "core/analytics/trace_factory.h"
#include "core/error/exception.h"
#include "core/error/failures.h"
#include "core/utils/crash_reporter.h"

namespace tarnwell {

QCoro::Task<SynchronisationOutcomes> SynchronisationTaskRunner::run(SynchronisationTask task) {
    QString detail;
    try {
        SynchronisationOutcomes outcomes =
            co_await TraceFactory::traceSynchronisationDuration<SynchronisationResult>(
                task.traceName, task.operation);
        co_return outcomes;
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        // Copied out of the handler, where error is still alive. A trace named jobs that fails
        // with "timeout" gives "jobs: timeout".
        detail = task.traceName + QStringLiteral(": ") + exceptionText(error);
    }
    SynchronisationOutcomes failed;
    failed.push_back(Left(ServiceFailure(kErrorMessage, detail)));
    co_return failed;
}

QCoro::Task<SynchronisationOutcomes> SynchronisationTaskRunner::runAll(
    SynchronisationTaskList tasks) {
    SynchronisationOutcomes all;
    for (SynchronisationTask& task : tasks) {
        // runAll owns the list by value, so each task can be moved out; its entry is not read
        // again.
        SynchronisationOutcomes outcomes = co_await run(std::move(task));
        for (SynchronisationOutcome& outcome : outcomes) {
            all.push_back(std::move(outcome));
        }
    }
    co_return all;
}

}  // namespace tarnwell
