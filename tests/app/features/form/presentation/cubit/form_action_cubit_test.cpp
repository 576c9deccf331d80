// The form actions over the real use cases, form service and job service on an encrypted file,
// with the parts' real form views; each action's states as a listener receives them.
#include "features/form/presentation/cubit/form_action_cubit.h"

#include <functional>

#include "features/form/support/job_forms_fixture.h"
#include "state_recorder.h"

namespace tarnwell::testing {

namespace form_action_cases {

// The state's kind, and what it carries when that is a text or a count of parts.
QString describe(const FormActionState& state) {
    // Branches are tried in order and the first field found wins, so a state prints at most one
    // extra: one with two form models gives "FormGeneratedSuccessState: 2 parts", one with none of
    // the fields gives only its name.
    return std::visit(
        [](const auto& alternative) {
            using State = std::decay_t<decltype(alternative)>;
            QString text = QString::fromLatin1(State::kName);
            // The requires test is settled at compile time for each alternative, so a field the
            // state lacks is no error. Every alternative does need a kName.
            if constexpr (requires { alternative.text; }) {
                text += QStringLiteral(": ") + alternative.text;
            } else if constexpr (requires { alternative.message; }) {
                text += QStringLiteral(": ") + alternative.message;
            } else if constexpr (requires { alternative.formBuilderModels; }) {
                text += QStringLiteral(": %1 parts").arg(alternative.formBuilderModels.size());
            } else if constexpr (requires { alternative.definitions; }) {
                text += QStringLiteral(": %1 definitions").arg(alternative.definitions.size());
            }
            return text;
        },
        state);
}

class FormActionCubitTest : public JobFormsFixture {
protected:
    std::shared_ptr<FormActionCubit> newCubit() {
        return std::make_shared<FormActionCubit>(formService_, getForm_, save_, requestForm_,
                                                 requestLocation_, complete_, uncomplete_,
                                                 jobService_);
    }
    // Opens the job's forms through the cubit and builds their views, as the forms panel does.
    void openThrough(FormActionCubit& cubit, std::int64_t jobId = kJob) {
        FormEngineManager::clearAll();
        finish(cubit.generateForm(jobId));
        const auto* generated = std::get_if<FormGeneratedSuccessState>(&cubit.state());
        // ASSERT_NE leaves only this helper, not the calling test, and it works only in a function
        // that returns void.
        ASSERT_NE(generated, nullptr);
        showViews(generated->formBuilderModels);
    }
    void reset() {
        // Gives each table row a fresh fixture inside one test. The pairs still match: the first
        // TearDown closes the SetUp gtest ran, and gtest's own TearDown closes the last SetUp
        // here.
        TearDown();
        SetUp();
    }
};

using Action = std::function<QCoro::Task<void>(FormActionCubit&)>;

struct Case {
    const char* name;
    // Prepares the job and opens its forms; gives the id of a part the case names.
    std::function<std::int64_t(FormActionCubit&)> prepare;
    // Called only after prepare has run, because the part's id is not known when the table is
    // written.
    std::function<Action(std::int64_t part)> action;
    // "%1" in a text stands for the id of the prepared part and is filled in by the loop.
    std::vector<QString> expected;
};

TEST_F(FormActionCubitTest, EachActionEmitsItsStatesInOrder) {
    const JobFormParams params{kJob, kForm};
    AdhocFormModel extra;
    // The id and the key match the ad hoc form that the "adding a part" case inserts.
    extra.id = 900;
    extra.name = QStringLiteral("Extra");
    extra.adhocFormKey = QStringLiteral("extra");
    extra.orvaleDefinition = kDefinition;

    // Leaves the answers unsaved, so a following save finds a change; savedPart stores them once,
    // so the next save finds none.
    const auto validPart = [this](FormActionCubit& cubit) {
        const std::int64_t part = insertPart(kValid);
        openThrough(cubit);
        return part;
    };
    const auto savedPart = [this, validPart](FormActionCubit& cubit) {
        const std::int64_t part = validPart(cubit);
        finish(save_->call(JobFormParams{kJob, kForm}));
        return part;
    };
    const QString notFound = QStringLiteral("FormEngine not found for formPartId: ");
    const std::vector<Case> cases{
        {"an unchanged save",
         savedPart,
         [params](std::int64_t) {
             return Action([params](FormActionCubit& c) { return c.saveForm(params); });
         },
         {"SaveFormLoadingState", "SaveFormNoChangeState"}},
        {"an unchanged save without the saved state",
         savedPart,
         [params](std::int64_t) {
             // With false as the second argument the save ends without a closing state, so a
             // listener sees only the loading one.
             return Action([params](FormActionCubit& c) { return c.saveForm(params, false); });
         },
         {"SaveFormLoadingState"}},
        {"a changed save",
         validPart,
         [params](std::int64_t) {
             return Action([params](FormActionCubit& c) { return c.saveForm(params); });
         },
         {"SaveFormLoadingState", "SaveFormSuccessState"}},
        {"two unchanged saves",
         savedPart,
         [params](std::int64_t) {
             return Action([params](FormActionCubit& c) -> QCoro::Task<void> {
                 // The inner lambda is the coroutine and captures nothing: the parameters are
                 // copied into its frame, and the cubit outlives the task. Captured values would
                 // live in the lambda itself, a temporary that is gone before the second save.
                 return [](FormActionCubit& cubit, JobFormParams p) -> QCoro::Task<void> {
                     co_await cubit.saveForm(p);
                     co_await cubit.saveForm(p);
                 }(c, params);
             });
         },
         {"SaveFormLoadingState", "SaveFormNoChangeState", "SaveFormLoadingState",
          "SaveFormNoChangeState"}},
        {"a save after the engines were cleared",
         validPart,
         [params](std::int64_t) {
             return Action([params](FormActionCubit& c) {
                 FormEngineManager::clearAll();
                 return c.saveForm(params);
             });
         },
         {"SaveFormLoadingState", "SaveFormFailureState: " + notFound + "%1"}},
        {"completing an invalid form",
         [this](FormActionCubit& cubit) {
             const std::int64_t part = insertPart();
             openThrough(cubit);
             return part;
         },
         [params](std::int64_t) {
             return Action([params](FormActionCubit& c) { return c.completeForm(params); });
         },
         {"CompleteFormProcessingState",
          "CompleteFormFailureState: Kindly review and address the errors in the form."}},
        {"completing",
         validPart,
         [params](std::int64_t) {
             // Success is followed by a reopening: the last two states come from generating the
             // forms again.
             return Action([params](FormActionCubit& c) { return c.completeForm(params); });
         },
         {"CompleteFormProcessingState", "CompleteFormSuccessState", "FormGeneratingState",
          "FormGeneratedSuccessState: 1 parts"}},
        {"uncompleting",
         validPart,
         [](std::int64_t) {
             return Action(
                 [](FormActionCubit& c) { return c.uncompleteForm(UncompleteFormParam{kJob}); });
         },
         {"UncompleteFormProcessingState", "UncompleteFormSuccessState", "FormGeneratingState",
          "FormGeneratedSuccessState: 1 parts"}},
        {"uncompleting without engines",
         validPart,
         [](std::int64_t) {
             return Action([](FormActionCubit& c) {
                 FormEngineManager::clearAll();
                 return c.uncompleteForm(UncompleteFormParam{kJob});
             });
         },
         {"UncompleteFormProcessingState", "UncompleteFormFailureState: " + notFound + "%1"}},
        {"uncompleting with a failing write",
         [validPart](FormActionCubit& cubit) {
             const std::int64_t part = validPart(cubit);
             // The state carries "TransactionFailure" here, not the failure's message, which is
             // "Error saving form history data".
             failHistoryWritesOf(part);
             return part;
         },
         [](std::int64_t) {
             return Action(
                 [](FormActionCubit& c) { return c.uncompleteForm(UncompleteFormParam{kJob}); });
         },
         {"UncompleteFormProcessingState", "UncompleteFormFailureState: TransactionFailure"}},
        {"adding a part",
         [validPart](FormActionCubit& cubit) {
             insertAdhocForm(900, QStringLiteral("extra"));
             return validPart(cubit);
         },
         [extra](std::int64_t) {
             // One open part plus the new one gives 2. A save's loading state comes first, but no
             // success or no-change state of that save follows it.
             return Action(
                 [extra](FormActionCubit& c) { return c.createFormPart(extra, kJob, kForm); });
         },
         {"SaveFormLoadingState", "CreateNewFormPartLoadingState", "FormGeneratingState",
          "FormGeneratedSuccessState: 2 parts"}},
        {"removing a part",
         [this](FormActionCubit& cubit) {
             insertPart(kValid);
             const std::int64_t second = insertPart(kValid);
             openThrough(cubit);
             return second;
         },
         [](std::int64_t part) {
             // Two parts less the second gives 1; as with adding, a save's loading state comes
             // first.
             return Action(
                 [part](FormActionCubit& c) { return c.deleteFormPart(kForm, part, kJob); });
         },
         {"SaveFormLoadingState", "DeleteFormPartLoadingState", "FormGeneratingState",
          "FormGeneratedSuccessState: 1 parts"}},
        {"a request for change of a form",
         validPart,
         [](std::int64_t) {
             return Action([](FormActionCubit& c) {
                 // The job already has its one part, and the request leaves the count at 1.
                 return c.requestForChangeForm(kForm, QStringLiteral("rfc"), kJob);
             });
         },
         {"RequestForChangeFormProcessingState", "RequestForChangeFormSuccessState",
          "FormGeneratingState", "FormGeneratedSuccessState: 1 parts"}},
        {"opening a job without parts",
         [](FormActionCubit&) { return std::int64_t{0}; },
         [](std::int64_t) {
             // A job with no parts is no failure: it opens with 0. The id 0 from prepare is a
             // filler that this action ignores.
             return Action([](FormActionCubit& c) { return c.generateForm(kJob); });
         },
         {"FormGeneratingState", "FormGeneratedSuccessState: 0 parts"}},
        {"definitions for no keys",
         [](FormActionCubit&) { return std::int64_t{0}; },
         [](std::int64_t) {
             return Action([](FormActionCubit& c) {
                 return c.getAdhocFormPartDefinition(kInstance, {}, kJob);
             });
         },
         {"GetFormPartDefinitionListSuccessState: 0 definitions"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs before the cubit is made, so that the cubit gets the services as SetUp left them.
        reset();
        const std::shared_ptr<FormActionCubit> cubit = newCubit();
        const std::int64_t part = c.prepare(*cubit);
        // Recording starts after prepare, so the states of opening the forms stay out of the list.
        StateRecorder<FormActionCubit> recorder(*cubit);
        finish(c.action(part)(*cubit));
        std::vector<QString> expected;
        for (const QString& state : c.expected) {
            // QString::arg on a text without a marker returns it unchanged but prints a warning,
            // hence the test for "%1".
            expected.push_back(state.contains(QStringLiteral("%1")) ? state.arg(part) : state);
        }
        std::vector<QString> states;
        for (const FormActionState& state : recorder.states) {
            states.push_back(describe(state));
        }
        // Compares the whole list, so a missing, extra or swapped state fails the case;
        // SCOPED_TRACE tells which case it was.
        EXPECT_EQ(states, expected);
    }
}

TEST_F(FormActionCubitTest, SavesWriteAnswersOnlyWhenTheyChangedOrWhenToldTo) {
    const std::shared_ptr<FormActionCubit> cubit = newCubit();
    const std::int64_t part = insertPart(kValid);
    openThrough(*cubit);
    finish(cubit->saveForm(JobFormParams{kJob, kForm}));
    // The count goes to 1 with the first save, stays at 1 when nothing changed, then reaches 2
    // because false writes even unchanged answers.
    EXPECT_EQ(historyRowsOf(part), 1);
    finish(cubit->saveForm(JobFormParams{kJob, kForm}));
    EXPECT_EQ(historyRowsOf(part), 1);
    finish(cubit->saveForm(JobFormParams{kJob, kForm}, false));
    EXPECT_EQ(historyRowsOf(part), 2);
    EXPECT_FALSE(finish(cubit->checkFormForUpdate(kJob)));

    finish(
        db().execute(QStringLiteral("UPDATE job_schema SET job_lifecycle_status = 'completed'")));
    finish(cubit->saveForm(JobFormParams{kJob, kForm}));
    // The status was set to completed directly in the table, and the next save respects it: no row
    // is added and the no-change state results.
    EXPECT_EQ(historyRowsOf(part), 2);
    EXPECT_TRUE(std::holds_alternative<SaveFormNoChangeState>(cubit->state()));
}

TEST_F(FormActionCubitTest, ReopeningAfterCompletionGivesNewEnginesAndTheCompletedFlag) {
    const std::shared_ptr<FormActionCubit> cubit = newCubit();
    const std::int64_t part = insertPart(kValid);
    openThrough(*cubit);
    // Holding the old engine keeps it alive, so a new engine cannot be given the same address and
    // the pointer comparison below stays meaningful.
    const std::shared_ptr<quillmere::FormsEngine> before = engineOf(part);
    finish(cubit->completeForm(JobFormParams{kJob, kForm}));
    const auto* generated = std::get_if<FormGeneratedSuccessState>(&cubit->state());
    ASSERT_NE(generated, nullptr);
    EXPECT_TRUE(generated->isJobCompleted);
    EXPECT_TRUE(generated->formBuilderModels.front().isCompleted);
    EXPECT_NE(engineOf(part), before);

    // A job without a row, gone from the device, opens nothing.
    StateRecorder<FormActionCubit> recorder(*cubit);
    // The job is looked up before anything is emitted; with no row the action ends silently, not
    // in a failure state.
    finish(cubit->generateForm(4242));
    EXPECT_TRUE(recorder.states.empty());
}

TEST_F(FormActionCubitTest, TwoActionsStartedTogetherInterleaveAndTheLastStateStands) {
    const std::shared_ptr<FormActionCubit> cubit = newCubit();
    insertPart(kValid);
    openThrough(*cubit);
    StateRecorder<FormActionCubit> recorder(*cubit);
    // Both start at once and run up to their first wait on the database.
    QCoro::Task<void> save = cubit->saveForm(JobFormParams{kJob, kForm});
    QCoro::Task<void> open = cubit->generateForm(kJob);
    // Opening has not emitted yet, because it waits on the database before its generating state,
    // so the one state is the save's.
    ASSERT_EQ(recorder.states.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<SaveFormLoadingState>(recorder.states.front()));
    finish(std::move(save));
    finish(std::move(open));
    std::vector<QString> states;
    for (const FormActionState& state : recorder.states) {
        states.push_back(describe(state));
    }
    // Two states from each action make 4. Their order across the two actions is not fixed, so the
    // final ones are searched for and not expected at an index.
    EXPECT_EQ(states.size(), 4u) << states.back().toStdString();
    EXPECT_NE(std::find(states.begin(), states.end(), "SaveFormSuccessState"), states.end());
    EXPECT_NE(std::find(states.begin(), states.end(), "FormGeneratedSuccessState: 1 parts"),
              states.end());
    EXPECT_EQ(describe(cubit->state()), states.back());
}

TEST_F(FormActionCubitTest, StatesCompareByValueAndEqualOnesInARowAreSkipped) {
    const auto same = [](const FormActionState& left, const FormActionState& right) {
        // Taking both sides as FormActionState makes this a comparison of variants, so two kinds
        // can be compared; with the same number, success and no-change still differ.
        return left == right;
    };
    EXPECT_TRUE(same(SaveFormFailureState{"x"}, SaveFormFailureState{"x"}));
    EXPECT_FALSE(same(SaveFormFailureState{"x"}, SaveFormFailureState{"y"}));
    EXPECT_FALSE(same(UncompleteFormSuccessState{1}, UncompleteFormSuccessState{2}));
    EXPECT_FALSE(same(SaveFormSuccessState{1}, SaveFormNoChangeState{1}));
    EXPECT_EQ(toString(SaveFormLoadingState{}), "SaveFormLoadingState");
    // A failed opening prints its kind, while the next two print the text they carry.
    EXPECT_EQ(toString(FormGeneratedFailureState{"broken"}), "FormGeneratedFailureState");
    EXPECT_EQ(toString(CompleteFormFailureState{"Kindly"}), "Kindly");
    EXPECT_EQ(toString(GetFormDefinitionListFailedState{"lost"}), "lost");

    const std::shared_ptr<FormActionCubit> cubit = newCubit();
    StateRecorder<FormActionCubit> recorder(*cubit);
    finish(cubit->getAdhocFormPartDefinition(kInstance, {}, kJob));
    finish(cubit->getAdhocFormPartDefinition(kInstance, {}, kJob));
    // The second identical success is skipped, so a listener cannot count on one state per call.
    // The two unchanged saves in the table are not skipped, because a loading state lies between
    // their results.
    EXPECT_EQ(recorder.states.size(), 1u);
}

}  // namespace form_action_cases

}  // namespace tarnwell::testing
