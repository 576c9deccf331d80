/*
 * Saves a job's open forms and lets calls for the same job share one run. saveChangedForms is the
 * gate: it enters a future for the job in a static table, runs checkAndSave and passes the result
 * to those who joined meanwhile; isSaving looks into the same table. checkAndSave asks whether
 * anything changed, saves through the FormActionCubit and reads the outcome from its state. The
 * table has no lock, so calls must come from one thread.
 */
#include "form_auto_save.h"

#include <QCoroFuture>
#include <QDebug>
#include <QFuture>
#include <QHash>
#include <QLoggingCategory>
#include <QPromise>
#include <algorithm>
#include <exception>
#include <memory>
#include <variant>

#include "core/error/exception.h"
#include "core/presentation/app/home_scaffold_key.h"
#include "core/utils/service_locator.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "features/form/services/i_form_service.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace tarnwell {

namespace {

Q_LOGGING_CATEGORY(formAutoSaveLog, "tarnwell.form")

const QColor kFormSaveNoticeBackground(0x32, 0x32, 0x32);

// A job has an entry only while its save runs, which is what isSaving relies on.
QHash<std::int64_t, QFuture<bool>>& formSavesInFlight() {
    static QHash<std::int64_t, QFuture<bool>> saves;
    return saves;
}

}  // namespace

QCoro::Task<void> FormAutoSave::saveOpenForms(std::int64_t jobId, std::int64_t formId) {
    try {
        const std::vector<DB_JobFormPart> parts =
            co_await sl().get<IFormService>()->getFormPartsByJobId(jobId);
        const FormEngineManager::EngineMap& open = FormEngineManager::jobFormPartIdFormEngineMap();
        // The test for empty is needed because std::all_of is true for no parts. With parts 4 and
        // 5 and only 4 open, nothing is saved.
        const bool allOpen =
            !parts.empty()
            && std::all_of(parts.begin(), parts.end(),
                           [&open](const DB_JobFormPart& part) { return open.contains(part.id); });
        if (allOpen) {
            co_await saveChangedForms(jobId, formId);
        }
    } catch (const std::exception& error) {
        qWarning().noquote() << "Saving the open forms before opening them anew failed:"
                             << error.what();
    }
}

bool FormAutoSave::isSaving(std::int64_t jobId) {
    return formSavesInFlight().contains(jobId);
}

QCoro::Task<bool> FormAutoSave::saveChangedForms(std::int64_t jobId, std::int64_t formId) {
    if (const auto running = formSavesInFlight().constFind(jobId);
        running != formSavesInFlight().cend()) {
        // Copied out of the table, because the running save removes its entry while this call
        // waits.
        QFuture<bool> joined = *running;
        const bool result = co_await joined;
        co_return result;
    }
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    // Entered before the first co_await, so a call that comes while this one is suspended finds
    // the future and starts no second save.
    formSavesInFlight().insert(jobId, promise->future());
    bool result = false;
    std::exception_ptr error;
    // The exception is held back so that the entry is removed after a failure too; left in place,
    // it would make later calls join a run that is over. Callers who joined get false, and only
    // this one gets the exception.
    try {
        result = co_await checkAndSave(jobId, formId);
    } catch (...) {
        error = std::current_exception();
    }
    // Removed before finish(), so a waiting caller that wakes and saves again starts a new run.
    formSavesInFlight().remove(jobId);
    promise->addResult(result);
    promise->finish();
    if (error) {
        std::rethrow_exception(error);
    }
    co_return result;
}

QCoro::Task<bool> FormAutoSave::checkAndSave(std::int64_t jobId, std::int64_t formId) {
    const std::shared_ptr<FormActionCubit> formActions = sl().get<FormActionCubit>();
    const bool changed = co_await checkForChanges(formActions, jobId);
    if (!changed) {
        co_return true;
    }
    co_await formActions->saveForm(JobFormParams{jobId, formId}, false);
    const auto* failed = std::get_if<SaveFormFailureState>(&formActions->state());
    const bool saved = failed == nullptr;
    // Copied now, because failed points into the cubit's state, which may change during the
    // co_await below.
    const QString reason = saved ? QString() : failed->reason;
    if (saved) {
        // A trace of work kept, for when a worker says answers were lost.
        qCInfo(formAutoSaveLog).noquote() << "The open forms of job" << jobId << "were saved";
    }
    // The job list is refreshed after a failed save as well, and before the notice is shown.
    if (sl().isRegistered<JobListCubit>()) {
        co_await sl().get<JobListCubit>()->refreshJobData();
    }
    if (!saved) {
        showSaveFailedNotice(reason);
    }
    co_return saved;
}

// The cubit is taken by value, so the coroutine's frame keeps it alive while suspended.
QCoro::Task<bool> FormAutoSave::checkForChanges(std::shared_ptr<FormActionCubit> formActions,
                                                std::int64_t jobId) {
    try {
        const bool changed = co_await formActions->checkFormForUpdate(jobId);
        co_return changed;
    } catch (const std::exception& error) {
        // The check writes too (the job is marked in progress): a full disk stops it first.
        showSaveFailedNotice(exceptionText(error));
        // Passed on so that a failed check is not mistaken for "nothing changed", which would
        // count as saved.
        throw;
    }
}

QString FormAutoSave::saveFailedNoticeText(const QString& reason) {
    return reason.isEmpty() ? kSaveFailedNotice : kSaveFailedNotice + QStringLiteral(": ") + reason;
}

void FormAutoSave::showSaveFailedNotice(const QString& reason) {
    const QString text = saveFailedNoticeText(reason);
    QWidget* home = HomeScaffoldKey::current();
    // Without a home screen to show the notice on, its text goes to the log.
    if (home == nullptr) {
        qWarning().noquote() << text;
        return;
    }
    quillmere::PageHost::of(home)->showSnackBar(
        text, kFormSaveNoticeBackground,
        reason.isEmpty() ? kNoticeDuration : kNoticeWithReasonDuration);
}

}  // namespace tarnwell
