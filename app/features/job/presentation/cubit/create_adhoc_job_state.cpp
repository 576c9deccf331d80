/*
 * Builds the states of adhoc job creation by passing a fixed kind and the relevant data to one
 * shared base constructor. Fields that a state doesn't use keep their empty defaults, so a reader
 * can call every getter on any state and gets an empty value instead of an error.
 */
#include "create_adhoc_job_state.h"

namespace tarnwell {

// Takes its arguments by value and moves the list, the job pointer and the text into place, so a
// caller that moves its own values in avoids copying them.
CreateAdhocJobState::CreateAdhocJobState(Kind kind,
                                         std::optional<AdhocJobCreationMethod> creationMethod,
                                         std::vector<AdhocFormModel> formDefinitions,
                                         std::shared_ptr<const JobModel> job, QString message)
    : kind_(kind),
      creationMethod_(creationMethod),
      formDefinitions_(std::move(formDefinitions)),
      job_(std::move(job)),
      message_(std::move(message)) {
}

CreateAdhocJobInitialState::CreateAdhocJobInitialState() : CreateAdhocJobState(Kind::initial) {
}

// The creation method is optional here and empty unless given; CreateAdhocJobCubit emits this
// state without one.
AdhocJobCheckingFormDefinitionExistenceState::AdhocJobCheckingFormDefinitionExistenceState(
    std::optional<AdhocJobCreationMethod> creationMethod)
    : CreateAdhocJobState(Kind::checkingFormDefinitionExistence, creationMethod) {
}

AdhocJobNoFormDefinitionDetectedState::AdhocJobNoFormDefinitionDetectedState(
    std::optional<AdhocJobCreationMethod> creationMethod)
    : CreateAdhocJobState(Kind::noFormDefinitionDetected, creationMethod) {
}

// The braces wrap the definition in a list of one, so readers use formDefinitions() for one or
// several and find this one at index 0.
AdhocJobSingleFormDefinitionDetectedState::AdhocJobSingleFormDefinitionDetectedState(
    AdhocFormModel formDefinition, std::optional<AdhocJobCreationMethod> creationMethod)
    : CreateAdhocJobState(Kind::singleFormDefinitionDetected, creationMethod,
                          {std::move(formDefinition)}) {
}

// Keeps the order of the list as it is handed in and doesn't check its length; the cubit picks
// this state for two definitions or more.
AdhocJobMultipleFormDefinitionDetectedState::AdhocJobMultipleFormDefinitionDetectedState(
    std::vector<AdhocFormModel> formDefinitions,
    std::optional<AdhocJobCreationMethod> creationMethod)
    : CreateAdhocJobState(Kind::multipleFormDefinitionDetected, creationMethod,
                          std::move(formDefinitions)) {
}

AdhocJobCreatingState::AdhocJobCreatingState(std::optional<AdhocJobCreationMethod> creationMethod)
    : CreateAdhocJobState(Kind::creating, creationMethod) {
}

// The empty braces stand for the definitions, which must be passed to reach the job argument. A
// null job is accepted.
AdhocJobCreatedSuccessState::AdhocJobCreatedSuccessState(
    std::shared_ptr<const JobModel> job, std::optional<AdhocJobCreationMethod> creationMethod)
    : CreateAdhocJobState(Kind::createdSuccess, creationMethod, {}, std::move(job)) {
}

// Definitions and job are passed as empty to reach the message, the last argument. The text is
// stored as given, so the cubit adds its prefix beforehand.
AdhocJobCreatedFailedState::AdhocJobCreatedFailedState(
    QString message, std::optional<AdhocJobCreationMethod> creationMethod)
    : CreateAdhocJobState(Kind::createdFailed, creationMethod, {}, nullptr, std::move(message)) {
}

NoAdhocJobCreatedState::NoAdhocJobCreatedState(std::optional<AdhocJobCreationMethod> creationMethod)
    : CreateAdhocJobState(Kind::noAdhocJobCreated, creationMethod) {
}

// Shares the message field with the failed state, so a reader must look at kind() to tell a
// question from a failure text.
AtLeastOneAdhocJobAlreadyCreatedState::AtLeastOneAdhocJobAlreadyCreatedState(
    QString message, std::optional<AdhocJobCreationMethod> creationMethod)
    : CreateAdhocJobState(Kind::atLeastOneAdhocJobAlreadyCreated, creationMethod, {}, nullptr,
                          std::move(message)) {
}

}  // namespace tarnwell
