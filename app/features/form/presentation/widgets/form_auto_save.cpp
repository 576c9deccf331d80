#include "form_auto_save.h"

#include <QCoroFuture>
#include <QDebug>
#include <QFuture>
#include <QHash>
#include <QPromise>
#include <exception>
#include <memory>
#include <variant>

#include "core/presentation/app/home_scaffold_key.h"
#include "core/utils/service_locator.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace tarnwell {

namespace {

const QColor kFormSaveNoticeBackground(0x32, 0x32, 0x32);

QHash<std::int64_t, QFuture<bool>>& formSavesInFlight() {
    static QHash<std::int64_t, QFuture<bool>> saves;
    return saves;
}

}  // namespace

bool FormAutoSave::isSaving(std::int64_t jobId) {
    return formSavesInFlight().contains(jobId);
}

QCoro::Task<bool> FormAutoSave::saveChangedForms(std::int64_t jobId, std::int64_t formId) {
    if (const auto running = formSavesInFlight().constFind(jobId);
        running != formSavesInFlight().cend()) {
        QFuture<bool> joined = *running;
        const bool result = co_await joined;
        co_return result;
    }
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    formSavesInFlight().insert(jobId, promise->future());
    bool result = false;
    std::exception_ptr error;
    try {
        result = co_await checkAndSave(jobId, formId);
    } catch (...) {
        error = std::current_exception();
    }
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
    const bool changed = co_await formActions->checkFormForUpdate(jobId);
    if (!changed) {
        co_return true;
    }
    co_await formActions->saveForm(JobFormParams{jobId, formId}, false);
    const bool saved = !std::holds_alternative<SaveFormFailureState>(formActions->state());
    if (sl().isRegistered<JobListCubit>()) {
        co_await sl().get<JobListCubit>()->refreshJobData();
    }
    if (!saved) {
        showSaveFailedNotice();
    }
    co_return saved;
}

void FormAutoSave::showSaveFailedNotice() {
    QWidget* home = HomeScaffoldKey::current();
    if (home == nullptr) {
        qWarning().noquote() << kSaveFailedNotice;
        return;
    }
    quillmere::PageHost::of(home)->showSnackBar(kSaveFailedNotice, kFormSaveNoticeBackground,
                                                kNoticeDuration);
}

}  // namespace tarnwell
