/*
 * Drives the creation of an adhoc job and reports each step as a state to the listening views.
 * Three coroutines cover the flow: look up the form definitions of an instance, create the job
 * from a chosen definition, and ask whether a property already has one. They hold no progress of
 * their own between calls, so the caller passes the chosen definition and creation method on to
 * createAdhocJob. The lookups let exceptions through to the awaiting caller, while creation turns
 * a std::exception into a failed state.
 */
#include "create_adhoc_job_cubit.h"

#include <exception>

#include "core/error/exception.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/timer_delay.h"
#include "features/form/services/i_form_service.h"
#include "features/job/services/i_job_service.h"

namespace tarnwell {

// An omitted delay becomes a TimerDelay, so delay_ is set by the time createAdhocJob waits on it.
CreateAdhocJobCubit::CreateAdhocJobCubit(std::shared_ptr<IJobService> jobService,
                                         std::shared_ptr<IFormService> formService,
                                         std::shared_ptr<IDelay> delay)
    : StateHolder<CreateAdhocJobState>(CreateAdhocJobInitialState(), Emission::Always),
      jobService_(std::move(jobService)),
      formService_(std::move(formService)),
      delay_(delay ? std::move(delay) : std::make_shared<TimerDelay>()) {
}

QCoro::Task<void> CreateAdhocJobCubit::getAdhocFormDefinition(AdhocJobCreationMethod creationMethod,
                                                              std::int64_t erpInstanceId) {
    // This state carries no creation method, unlike the result states below, so a listener can't
    // tell here which action started the lookup.
    emitState(AdhocJobCheckingFormDefinitionExistenceState());
    std::vector<AdhocFormModel> definitions =
        co_await formService_->getAdhocFormDefinitionList(erpInstanceId);
    if (definitions.empty()) {
        emitState(AdhocJobNoFormDefinitionDetectedState(creationMethod));
    } else if (definitions.size() == 1) {
        // Moving the first element out is fine because the list is local and holds exactly one
        // definition.
        emitState(
            AdhocJobSingleFormDefinitionDetectedState(std::move(definitions[0]), creationMethod));
    } else {
        emitState(
            AdhocJobMultipleFormDefinitionDetectedState(std::move(definitions), creationMethod));
    }
}

QCoro::Task<void> CreateAdhocJobCubit::createAdhocJob(
    AdhocFormModel definition, std::optional<AdhocJobCreationMethod> creationMethod,
    AdhocJobParams params) {
    emitState(AdhocJobCreatingState());
    // Filled in the handler and read after it, so the failed state is emitted once the handler has
    // ended.
    QString failure;
    try {
        std::optional<JobModel> job =
            co_await jobService_->createAdhocJob(std::move(params), std::move(definition));
        // The pause also runs when the service returned no job, and it delays just the success
        // state: a failure thrown by the service is reported at once.
        co_await delay_->wait(kCreatedPause);
        std::shared_ptr<const JobModel> created;
        // A missing job still counts as success: the state then carries a null pointer, which
        // listeners must check before use.
        if (job) {
            created = std::make_shared<const JobModel>(std::move(*job));
        }
        emitState(AdhocJobCreatedSuccessState(std::move(created), creationMethod));
        co_return;
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        failure = exceptionText(error);
    }
    emitState(AdhocJobCreatedFailedState(kFailurePrefix + failure, creationMethod));
}

QCoro::Task<void> CreateAdhocJobCubit::checkAdhocHasBeenCreatedWithinProperty(MapPolygon polygon) {
    const bool created = co_await jobService_->doesPropertyHaveAdhocJobCreated(std::move(polygon));
    // The check belongs to one button, so both outcomes name the same creation method without
    // asking the caller for it.
    constexpr AdhocJobCreationMethod method =
        AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON;
    if (created) {
        emitState(AtLeastOneAdhocJobAlreadyCreatedState(kAlreadyCreatedMessage, method));
    } else {
        emitState(NoAdhocJobCreatedState(method));
    }
}

std::shared_ptr<CreateAdhocJobCubit> CreateAdhocJobCubit::of(const QWidget* context) {
    return TopLevelBlocs::find<CreateAdhocJobCubit>(context);
}

}  // namespace tarnwell
