/*
 * Holds the values that tell how far an action on a job's forms has come and what came of it: one
 * small struct per outcome, gathered in the FormActionState variant, which holds one of them at a
 * time. Code that needs a certain outcome asks the variant for that alternative, as the automatic
 * save does with std::get_if<SaveFormFailureState>, and reads its fields; the free toString visits
 * whichever is held. Two variants are equal only when they hold the same alternative with equal
 * fields, so a save success for job 7 differs from one for job 8. kName is static and takes no
 * part in the comparison.
 */
#pragma once

#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

#include "features/adhoc_job/domain/models/adhoc_form_model.h"
#include "features/form_demo/domain/entities/form_builder_model.h"

namespace tarnwell {

// The states of a job's form actions. Each compares by value; its text form is its type name,
// except the failure states that carry a text, whose text form is that text.
struct FormActionInitialState {
    // The name is plain ASCII, so fromLatin1 turns it into a QString without loss. The same holds
    // for each kName below.
    static constexpr const char* kName = "FormActionInitialState";
    QString toString() const { return QString::fromLatin1(kName); }

    // With no fields to compare, two of these are always equal, as with the other states that have
    // none.
    bool operator==(const FormActionInitialState&) const = default;
};

struct FormGeneratingState {
    static constexpr const char* kName = "FormGeneratingState";
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const FormGeneratingState&) const = default;
};

// Equality goes through formBuilderModels element by element, so the same models in another order
// make a different state. It works only while FormBuilderModel itself can be compared with ==.
struct FormGeneratedSuccessState {
    static constexpr const char* kName = "FormGeneratedSuccessState";
    std::vector<FormBuilderModel> formBuilderModels;
    bool isJobCompleted = false;
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const FormGeneratedSuccessState&) const = default;
};

// message counts in the comparison but not in the text form: two failures with different messages
// are unequal, yet both print the same name.
struct FormGeneratedFailureState {
    static constexpr const char* kName = "FormGeneratedFailureState";
    QString message;
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const FormGeneratedFailureState&) const = default;
};

// The definitions are compared in order together with jobId, so the same list for another job is a
// different state.
struct GetFormPartDefinitionListSuccessState {
    static constexpr const char* kName = "GetFormPartDefinitionListSuccessState";
    std::vector<AdhocFormModel> definitions;
    std::int64_t jobId = 0;
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const GetFormPartDefinitionListSuccessState&) const = default;
};

// Prints its text where FormGeneratedFailureState prints its name, so an empty text gives an empty
// string and not the type name.
struct GetFormDefinitionListFailedState {
    static constexpr const char* kName = "GetFormDefinitionListFailedState";
    QString text;
    QString toString() const { return text; }

    bool operator==(const GetFormDefinitionListFailedState&) const = default;
};

struct CreateNewFormPartLoadingState {
    static constexpr const char* kName = "CreateNewFormPartLoadingState";
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const CreateNewFormPartLoadingState&) const = default;
};

// The cause has to be read from message; toString gives the name alone.
struct CreateNewFormPartFailedState {
    static constexpr const char* kName = "CreateNewFormPartFailedState";
    QString message;
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const CreateNewFormPartFailedState&) const = default;
};

struct DeleteFormPartLoadingState {
    static constexpr const char* kName = "DeleteFormPartLoadingState";
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const DeleteFormPartLoadingState&) const = default;
};

// A log line made from toString() does not say why the deletion failed, since message is left out
// of it.
struct DeleteFormPartFailedState {
    static constexpr const char* kName = "DeleteFormPartFailedState";
    QString message;
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const DeleteFormPartFailedState&) const = default;
};

struct SaveFormLoadingState {
    static constexpr const char* kName = "SaveFormLoadingState";
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const SaveFormLoadingState&) const = default;
};

// FormAutoSave::checkAndSave does not look for this state: it takes every state but
// SaveFormFailureState as saved, so SaveFormNoChangeState counts as well.
struct SaveFormSuccessState {
    static constexpr const char* kName = "SaveFormSuccessState";
    std::int64_t jobId = 0;
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const SaveFormSuccessState&) const = default;
};

// A type of its own although its fields match SaveFormSuccessState: with jobId 7 in both, the two
// variants still compare unequal.
struct SaveFormNoChangeState {
    static constexpr const char* kName = "SaveFormNoChangeState";
    std::int64_t jobId = 0;
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const SaveFormNoChangeState&) const = default;
};

// The alternative the automatic save looks for once saveForm has ended: finding it makes that save
// give false and puts reason into the notice. text and reason are both compared, but only text is
// printed.
struct SaveFormFailureState {
    static constexpr const char* kName = "SaveFormFailureState";
    QString text;
    // Why, in words a user is shown: the cause the failure carries, else its message, or the
    // error's text.
    QString reason;
    QString toString() const { return text; }

    bool operator==(const SaveFormFailureState&) const = default;
};

struct CompleteFormProcessingState {
    static constexpr const char* kName = "CompleteFormProcessingState";
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const CompleteFormProcessingState&) const = default;
};

struct CompleteFormSuccessState {
    static constexpr const char* kName = "CompleteFormSuccessState";
    std::int64_t jobId = 0;
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const CompleteFormSuccessState&) const = default;
};

// Has one text for every purpose, without the separate reason for users that SaveFormFailureState
// carries.
struct CompleteFormFailureState {
    static constexpr const char* kName = "CompleteFormFailureState";
    QString text;
    QString toString() const { return text; }

    bool operator==(const CompleteFormFailureState&) const = default;
};

struct UncompleteFormProcessingState {
    static constexpr const char* kName = "UncompleteFormProcessingState";
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const UncompleteFormProcessingState&) const = default;
};

struct UncompleteFormSuccessState {
    static constexpr const char* kName = "UncompleteFormSuccessState";
    std::int64_t jobId = 0;
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const UncompleteFormSuccessState&) const = default;
};

// Same shape as CompleteFormFailureState but a separate type, so std::get_if can tell which of the
// two actions failed.
struct UncompleteFormFailureState {
    static constexpr const char* kName = "UncompleteFormFailureState";
    QString text;
    QString toString() const { return text; }

    bool operator==(const UncompleteFormFailureState&) const = default;
};

struct RequestForChangeFormProcessingState {
    static constexpr const char* kName = "RequestForChangeFormProcessingState";
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const RequestForChangeFormProcessingState&) const = default;
};

// Carries no jobId, unlike the success states of saving, completing and uncompleting, so a reader
// has to know from elsewhere which job it concerns.
struct RequestForChangeFormSuccessState {
    static constexpr const char* kName = "RequestForChangeFormSuccessState";
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const RequestForChangeFormSuccessState&) const = default;
};

// Prints its name like the other states whose field is called message; the cause is in the field
// only.
struct RequestForChangeFormFailureState {
    static constexpr const char* kName = "RequestForChangeFormFailureState";
    QString message;
    QString toString() const { return QString::fromLatin1(kName); }

    bool operator==(const RequestForChangeFormFailureState&) const = default;
};

using FormActionState = std::variant<
    FormActionInitialState, FormGeneratingState, FormGeneratedSuccessState,
    FormGeneratedFailureState, GetFormPartDefinitionListSuccessState,
    GetFormDefinitionListFailedState, CreateNewFormPartLoadingState, CreateNewFormPartFailedState,
    DeleteFormPartLoadingState, DeleteFormPartFailedState, SaveFormLoadingState,
    SaveFormSuccessState, SaveFormNoChangeState, SaveFormFailureState, CompleteFormProcessingState,
    CompleteFormSuccessState, CompleteFormFailureState, UncompleteFormProcessingState,
    UncompleteFormSuccessState, UncompleteFormFailureState, RequestForChangeFormProcessingState,
    RequestForChangeFormSuccessState, RequestForChangeFormFailureState>;

// The state's text form.
inline QString toString(const FormActionState& state) {
    // The generic lambda is compiled for every alternative, so a state added to the variant
    // without a toString() that returns a QString stops the build here.
    return std::visit([](const auto& alternative) { return alternative.toString(); }, state);
}

}  // namespace tarnwell
