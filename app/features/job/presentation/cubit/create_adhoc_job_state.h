/*
 * Describes where the creation of an adhoc job stands, as one base class with a kind and the data
 * that kind may carry. The small structs derived from it add no fields: they fix the kind and ask
 * for the data it needs. A state copied into a plain CreateAdhocJobState therefore loses nothing,
 * and listeners choose by kind() before they read the other getters. There are no setters, so
 * progress is shown by emitting a new state.
 */
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "features/adhoc_job/domain/models/adhoc_form_model.h"
#include "features/adhoc_job/domain/models/adhoc_job_creation_method.h"
#include "features/job/data/models/job_model.h"

namespace tarnwell {

// A state of an adhoc job's creation. States are not compared: every one reaches the
// listeners.
class CreateAdhocJobState {
public:
    // Covers three exchanges: the definition lookup (checking, then none, single or multiple), the
    // creation (creating, then success or failure) and the property check, whose two results come
    // last and have no state for the wait.
    enum class Kind {
        initial,
        checkingFormDefinitionExistence,
        noFormDefinitionDetected,
        singleFormDefinitionDetected,
        multipleFormDefinitionDetected,
        creating,
        createdSuccess,
        createdFailed,
        noAdhocJobCreated,
        atLeastOneAdhocJobAlreadyCreated
    };

    Kind kind() const { return kind_; }
    // Empty in the initial state, and in the checking and creating states when they are built
    // without one, as the cubit does. A success or failure has whatever was passed to
    // createAdhocJob, which may also be nothing.
    const std::optional<AdhocJobCreationMethod>& creationMethod() const { return creationMethod_; }
    // The one definition, or every one ordered by name; empty in the other states.
    const std::vector<AdhocFormModel>& formDefinitions() const { return formDefinitions_; }
    // The stored job of a success, when it could be read back.
    const std::shared_ptr<const JobModel>& job() const { return job_; }
    // A failure's text, or the question for a property that has an adhoc job.
    const QString& message() const { return message_; }

protected:
    // Protected, so code outside goes through a derived struct and can't pair a kind with data
    // that doesn't belong to it.
    explicit CreateAdhocJobState(Kind kind,
                                 std::optional<AdhocJobCreationMethod> creationMethod = {},
                                 std::vector<AdhocFormModel> formDefinitions = {},
                                 std::shared_ptr<const JobModel> job = nullptr,
                                 QString message = {});

private:
    Kind kind_;
    std::optional<AdhocJobCreationMethod> creationMethod_;
    // Holds one element for a single definition and the whole list for multiple ones, so both are
    // read in the same way.
    std::vector<AdhocFormModel> formDefinitions_;
    // Shared and const: copies of the state point to the same job, and no listener can change it
    // for the others.
    std::shared_ptr<const JobModel> job_;
    QString message_;
};

struct CreateAdhocJobInitialState : CreateAdhocJobState {
    CreateAdhocJobInitialState();
};

// The default argument lets the cubit announce the lookup without naming the creation method.
struct AdhocJobCheckingFormDefinitionExistenceState : CreateAdhocJobState {
    explicit AdhocJobCheckingFormDefinitionExistenceState(
        std::optional<AdhocJobCreationMethod> creationMethod = {});
};

// Keeps the creation method, so a listener can still tell which action found no definition.
struct AdhocJobNoFormDefinitionDetectedState : CreateAdhocJobState {
    explicit AdhocJobNoFormDefinitionDetectedState(
        std::optional<AdhocJobCreationMethod> creationMethod);
};

struct AdhocJobSingleFormDefinitionDetectedState : CreateAdhocJobState {
    AdhocJobSingleFormDefinitionDetectedState(AdhocFormModel formDefinition,
                                              std::optional<AdhocJobCreationMethod> creationMethod);
};

// Carries the candidates to choose from; the chosen one goes back to the cubit through
// createAdhocJob.
struct AdhocJobMultipleFormDefinitionDetectedState : CreateAdhocJobState {
    AdhocJobMultipleFormDefinitionDetectedState(
        std::vector<AdhocFormModel> formDefinitions,
        std::optional<AdhocJobCreationMethod> creationMethod);
};

struct AdhocJobCreatingState : CreateAdhocJobState {
    explicit AdhocJobCreatingState(std::optional<AdhocJobCreationMethod> creationMethod = {});
};

// The job pointer may be null although creation succeeded, because the service can return without
// a job.
struct AdhocJobCreatedSuccessState : CreateAdhocJobState {
    AdhocJobCreatedSuccessState(std::shared_ptr<const JobModel> job,
                                std::optional<AdhocJobCreationMethod> creationMethod);
};

struct AdhocJobCreatedFailedState : CreateAdhocJobState {
    AdhocJobCreatedFailedState(QString message,
                               std::optional<AdhocJobCreationMethod> creationMethod);
};

// The answer that lets creation go on without a question, so it carries no message.
struct NoAdhocJobCreatedState : CreateAdhocJobState {
    explicit NoAdhocJobCreatedState(std::optional<AdhocJobCreationMethod> creationMethod);
};

// Asks for confirmation and blocks nothing itself: whether creation goes on is up to the listener.
struct AtLeastOneAdhocJobAlreadyCreatedState : CreateAdhocJobState {
    AtLeastOneAdhocJobAlreadyCreatedState(QString message,
                                          std::optional<AdhocJobCreationMethod> creationMethod);
};

}  // namespace tarnwell
