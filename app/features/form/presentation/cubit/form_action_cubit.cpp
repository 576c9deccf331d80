/*
 * Turns form actions from the views into service and use case calls and emits what a view should
 * show: as a rule a loading state, then the outcome. Actions that change a job's parts or its
 * completion end in generateForm, which opens the parts again with new engines, so the view gets
 * models that match the stored data. Adding or deleting a part therefore saves first, because the
 * new engines replace those that hold the typed answers. Failures come either as the Left of a
 * result or as an exception, and the actions that catch exceptions turn both into the same failure
 * state.
 */
#include "form_action_cubit.h"

#include <stdexcept>

#include "core/error/exception.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/utils/crash_reporter.h"
#include "features/job/presentation/cubit/job_pages_closer.h"

namespace tarnwell {

FormActionCubit::FormActionCubit(
    std::shared_ptr<IFormService> formService, std::shared_ptr<GetFormUseCase> getFormUseCase,
    std::shared_ptr<SaveFormUseCase> saveFormUseCase,
    std::shared_ptr<RequestForChangeFormUseCase> requestForChangeFormUseCase,
    std::shared_ptr<RequestForChangeLocationUseCase> requestForChangeLocationUseCase,
    std::shared_ptr<CompleteFormUseCase> completeFormUseCase,
    std::shared_ptr<UncompleteFormUseCase> uncompleteFormUseCase,
    std::shared_ptr<IJobService> jobService)
    : StateHolder<FormActionState>(FormActionInitialState{}),
      formService_(std::move(formService)),
      getFormUseCase_(std::move(getFormUseCase)),
      saveFormUseCase_(std::move(saveFormUseCase)),
      requestForChangeFormUseCase_(std::move(requestForChangeFormUseCase)),
      requestForChangeLocationUseCase_(std::move(requestForChangeLocationUseCase)),
      completeFormUseCase_(std::move(completeFormUseCase)),
      uncompleteFormUseCase_(std::move(uncompleteFormUseCase)),
      jobService_(std::move(jobService)) {
}

// A null view, a tree without TopLevelBlocs and one without this cubit all end in the same
// exception, so callers need no separate case for each.
std::shared_ptr<FormActionCubit> FormActionCubit::of(const QWidget* context) {
    TopLevelBlocs* blocs = context != nullptr ? TopLevelBlocs::of(context) : nullptr;
    if (blocs == nullptr || !blocs->has<FormActionCubit>()) {
        throw std::logic_error("No FormActionCubit is provided above this view");
    }
    return blocs->get<FormActionCubit>();
}

QCoro::Task<void> FormActionCubit::generateForm(std::int64_t jobId) {
    // A job that left the device has no forms to open: its pages go instead.
    const std::optional<JobModel> job = co_await jobService_->getJobById(jobId);
    if (!job) {
        JobPagesCloser::closePagesOf(jobId);
        co_return;
    }
    const JobLifecycleStatus status = co_await jobService_->getJobLifecycleStatusById(jobId);
    // The flag goes into both GetFormParam and the success state, so the opened models and the
    // view agree on whether the job is completed. Both lookups come before FormGeneratingState, so
    // an error in them leaves the previous state in place.
    const bool isJobCompleted = status == JobLifecycleStatus::completed;
    emitState(FormGeneratingState{});
    GetFormParam param{jobId, isJobCompleted};
    Either<AnyFailure, std::vector<FormBuilderModel>> result =
        co_await getFormUseCase_->call(std::move(param));
    if (result.isLeft()) {
        emitState(FormGeneratedFailureState{result.left().message()});
        co_return;
    }
    emitState(FormGeneratedSuccessState{result.right(), isJobCompleted});
}

QCoro::Task<void> FormActionCubit::saveForm(JobFormParams params, bool emitSavedState) {
    emitState(SaveFormLoadingState{});
    std::optional<FormActionState> next;
    try {
        next = co_await savedState(params, emitSavedState);
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        // An exception has no separate detail, so its text fills both fields.
        next = SaveFormFailureState{exceptionText(error), exceptionText(error)};
    }
    // Nothing is returned when a save with emitSavedState false succeeds. SaveFormLoadingState
    // then stays until the caller emits its next state, as createFormPart and deleteFormPart do.
    if (next) {
        emitState(std::move(*next));
    }
}

QCoro::Task<std::optional<FormActionState>> FormActionCubit::savedState(JobFormParams params,
                                                                        bool emitSavedState) {
    std::optional<FormActionState> next;
    // The check runs in both modes, and for an uncompleted job it also marks the job for sync. Its
    // answer counts only when emitSavedState is true: an unchanged job then ends as
    // SaveFormNoChangeState without a write, while with false the same job has all its parts
    // saved.
    const bool changed = co_await saveFormUseCase_->checkFormForUpdate(params.jobId);
    if (!changed && emitSavedState) {
        next = SaveFormNoChangeState{params.jobId};
        co_return next;
    }
    const Either<AnyFailure, Unit> saved = co_await saveFormUseCase_->call(params);
    if (saved.isLeft()) {
        const AnyFailure& failure = saved.left();
        // The detail holds the underlying cause, such as a full disk, and is preferred as the
        // reason. With an empty detail the message takes its place, so the reason falls back to
        // the text "Save job form failed, transaction error ..." and its cause.
        QString reason = failure.detail();
        if (reason.isEmpty()) {
            reason = failure.message();
        }
        next = SaveFormFailureState{failure.toString(), std::move(reason)};
    } else if (emitSavedState) {
        next = SaveFormSuccessState{params.jobId};
    }
    co_return next;
}

// Emits no state, but still marks an uncompleted job through the use case's check.
QCoro::Task<bool> FormActionCubit::checkFormForUpdate(std::int64_t jobId) {
    return saveFormUseCase_->checkFormForUpdate(jobId);
}

QCoro::Task<void> FormActionCubit::completeForm(JobFormParams params) {
    emitState(CompleteFormProcessingState{});
    // Declared outside the try so it can be read after it. The catch returns, so past that point
    // the optional holds a value and can be dereferenced.
    std::optional<Either<AnyFailure, Unit>> result;
    try {
        result = co_await completeFormUseCase_->call(params);
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        emitState(CompleteFormFailureState{exceptionText(error)});
        co_return;
    }
    if (result->isLeft()) {
        emitState(CompleteFormFailureState{result->left().toString()});
        co_return;
    }
    emitState(CompleteFormSuccessState{params.jobId});
    // Views see CompleteFormSuccessState first and then the states of the reopening. The call
    // stands outside the try, so an error in it is not shown as a failed completion, which is
    // already stored by then.
    co_await generateForm(params.jobId);
}

QCoro::Task<void> FormActionCubit::uncompleteForm(UncompleteFormParam params) {
    emitState(UncompleteFormProcessingState{});
    std::optional<Either<AnyFailure, Unit>> result;
    try {
        // A part without an engine arrives as an exception, a failed transaction as a Left. Both
        // lead to UncompleteFormFailureState, and the parts are not reopened.
        result = co_await uncompleteFormUseCase_->call(params);
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        emitState(UncompleteFormFailureState{exceptionText(error)});
        co_return;
    }
    if (result->isLeft()) {
        emitState(UncompleteFormFailureState{result->left().toString()});
        co_return;
    }
    emitState(UncompleteFormSuccessState{params.jobId});
    // The job is no longer completed at this point, so generateForm reads the new status and opens
    // the parts with isJobCompleted false.
    co_await generateForm(params.jobId);
}

QCoro::Task<void> FormActionCubit::getAdhocFormPartDefinition(std::int64_t erpInstanceId,
                                                              QStringList keys,
                                                              std::int64_t jobId) {
    // This action has no loading state. Both the try and the catch fill the optional, so exactly
    // one outcome is emitted at the end.
    std::optional<FormActionState> next;
    try {
        std::vector<AdhocFormModel> definitions =
            co_await formService_->getAdhocFormPartDefinitionListByFormPartKeyList(erpInstanceId,
                                                                                   std::move(keys));
        next = GetFormPartDefinitionListSuccessState{std::move(definitions), jobId};
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        next = GetFormDefinitionListFailedState{exceptionText(error)};
    }
    emitState(std::move(*next));
}

QCoro::Task<void> FormActionCubit::createFormPart(AdhocFormModel definition, std::int64_t jobId,
                                                  std::int64_t formId) {
    // The answers typed so far are written before the part list changes.
    co_await saveForm(JobFormParams{jobId, formId}, false);
    emitState(CreateNewFormPartLoadingState{});
    const Either<AnyFailure, Unit> created =
        co_await formService_->createFormPart(std::move(definition), jobId);
    if (created.isLeft()) {
        emitState(CreateNewFormPartFailedState{created.left().message()});
        co_return;
    }
    // A failed creation returns before this line, so the engines already open stay in use.
    co_await generateForm(jobId);
}

QCoro::Task<void> FormActionCubit::deleteFormPart(std::int64_t formId, std::int64_t jobFormPartId,
                                                  std::int64_t jobId) {
    // Saves every part, the one about to be deleted included. The answers that matter are those of
    // the remaining parts, whose engines are replaced by the reopening below.
    co_await saveForm(JobFormParams{jobId, formId}, false);
    emitState(DeleteFormPartLoadingState{});
    const Either<AnyFailure, Unit> deleted = co_await formService_->deleteFormPart(jobFormPartId);
    if (deleted.isLeft()) {
        emitState(DeleteFormPartFailedState{deleted.left().message()});
        co_return;
    }
    co_await generateForm(jobId);
}

QCoro::Task<void> FormActionCubit::requestForChangeForm(std::int64_t formId,
                                                        std::optional<QString> adhocFormKey,
                                                        std::int64_t jobId) {
    emitState(RequestForChangeFormProcessingState{});
    // The param takes the job id before the form id, the reverse of this method's arguments. Both
    // are std::int64_t, so a swap would compile unnoticed.
    RequestForChangeFormParam param{jobId, formId, std::move(adhocFormKey)};
    Either<AnyFailure, Unit> result = co_await requestForChangeFormUseCase_->call(std::move(param));
    co_await finishRequestForChange(std::move(result), jobId);
}

QCoro::Task<void> FormActionCubit::requestForChangeLocation(std::int64_t formId, QString formKey,
                                                            std::int64_t jobId,
                                                            std::int64_t locationId,
                                                            std::int64_t locationTypeId,
                                                            std::optional<QString> locationName) {
    emitState(RequestForChangeFormProcessingState{});
    // Filled by position: the first four fields share one integer type, and the location name
    // comes before the form key, so the order must follow the struct.
    RequestForChangeLocationParam param{
        jobId, formId, locationId, locationTypeId, std::move(locationName), std::move(formKey)};
    Either<AnyFailure, Unit> result =
        co_await requestForChangeLocationUseCase_->call(std::move(param));
    co_await finishRequestForChange(std::move(result), jobId);
}

// The common end of both request actions. They share the same states, so a view cannot tell from
// the state whether a form or a location was requested. After a Left nothing is reopened and the
// current engines stay.
QCoro::Task<void> FormActionCubit::finishRequestForChange(Either<AnyFailure, Unit> result,
                                                          std::int64_t jobId) {
    if (result.isLeft()) {
        emitState(RequestForChangeFormFailureState{result.left().message()});
        co_return;
    }
    emitState(RequestForChangeFormSuccessState{});
    co_await generateForm(jobId);
}

}  // namespace tarnwell
