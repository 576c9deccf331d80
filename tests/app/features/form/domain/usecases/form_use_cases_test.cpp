// Saving, completing, uncompleting and requests for change of a job's forms, on a real
// encrypted file with the parts' real form views.
#include "features/form/support/job_forms_fixture.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace tarnwell::testing {

namespace form_use_cases {

using FormUseCasesTest = JobFormsFixture;

// Parses the stored text, so a check on one answer does not depend on key order or on what else
// the engine stores.
quillmere::Value storedEntry(const QString& data, const QString& key) {
    return quillmere::Serialiser::deSerializeData(data).value(key);
}

TEST_F(FormUseCasesTest, ACheckAfterAnUnchangedSaveFindsNoChangeYetMarksTheJobAsWorkedOn) {
    const std::int64_t part = insertPart(kValid);
    openForms();
    // Never saved: the opened answers differ from "{}".
    EXPECT_TRUE(finish(save_->checkFormForUpdate(kJob)));
    ASSERT_TRUE(finish(save_->call(JobFormParams{kJob, kForm})).isRight());
    // Puts the job row back to an unstarted state, so that what the next check writes can be told
    // from what the save wrote.
    finish(
        db().execute(QStringLiteral("UPDATE job_schema SET job_lifecycle_status = 'assigned', "
                                    "job_sync_status = 'unSynced', started_on = NULL")));

    // The check returns false but still has a side effect: it moves the job to in progress, marks
    // it as waiting for sync and sets the start time.
    EXPECT_FALSE(finish(save_->checkFormForUpdate(kJob)));
    const JobRow job = jobRow();
    EXPECT_EQ(job.lifecycle, "inProgress");
    EXPECT_EQ(job.sync, "Pending sync");
    EXPECT_TRUE(job.hasStartedOn);

    // A second save appends another latest row of the same answers.
    ASSERT_TRUE(finish(save_->call(JobFormParams{kJob, kForm})).isRight());
    // One row from each save; the check between them adds none. The use case itself writes without
    // comparing, so a caller that wants to skip unchanged answers must check first.
    EXPECT_EQ(historyRowsOf(part), 2);
    EXPECT_EQ(storedEntry(latestRow(part)->data, QStringLiteral("site_name")), "Pump 4");
    EXPECT_FALSE(latestRow(part)->isCompleted);
}

TEST_F(FormUseCasesTest, ACompletedJobIsNeverCountedAsChangedNorTouched) {
    empty(QStringLiteral("job_schema"));
    insertJob(kJob, "completed");
    insertPart(kValid);
    openForms();
    // These answers were never saved, which counts as a change for an open job; the completed
    // status overrides that.
    EXPECT_FALSE(finish(save_->checkFormForUpdate(kJob)));
    const JobRow job = jobRow();
    EXPECT_EQ(job.lifecycle, "completed");
    EXPECT_EQ(job.sync, "unSynced");
    EXPECT_FALSE(job.hasStartedOn);
}

TEST_F(FormUseCasesTest, CompletingWithTheSecondPartInvalidStoresNothingAndValidatesBoth) {
    const std::int64_t first = insertPart(kValid);
    // A part inserted without answers fails validation, while kValid passes it.
    const std::int64_t second = insertPart();
    openForms();
    const auto result = finish(complete_->call(JobFormParams{kJob, kForm}));
    ASSERT_TRUE(result.isLeft());
    EXPECT_TRUE(result.left().is<FormValidationFailure>());
    EXPECT_EQ(result.left().message(), "Kindly review and address the errors in the form.");
    EXPECT_EQ(result.left().toString(), result.left().message());
    // Each part gets its own result, and only the one that failed shows its errors.
    EXPECT_EQ(validationOf(first), true);
    EXPECT_EQ(validationOf(second), false);
    EXPECT_FALSE(showsErrors(first));
    EXPECT_TRUE(showsErrors(second));
    // Counts cannot be negative, so a sum of 0 means neither part has a row, the valid one
    // included.
    EXPECT_EQ(historyRowsOf(first) + historyRowsOf(second), 0);
    EXPECT_EQ(jobRow().lifecycle, "assigned");
    EXPECT_FALSE(isMarkedCompleted(first));
    // Invalid answers are an expected outcome and are not sent to the crash reporter, unlike the
    // service failure in the last case.
    EXPECT_TRUE(crashReporter_.reports.empty());
}

TEST_F(FormUseCasesTest, CompletionAndUncompletionMoveThePartsAndTheJobTogether) {
    const std::int64_t first = insertPart(kValid);
    const std::int64_t second = insertPart(QStringLiteral(R"({"site_name":"Valve 2"})"));
    openForms();
    ASSERT_TRUE(finish(complete_->call(JobFormParams{kJob, kForm})).isRight());
    for (const std::int64_t part : {first, second}) {
        const std::optional<LatestRow> row = latestRow(part);
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->isCompleted);
        // Completion is kept in several places that must agree: the row's column, the mark inside
        // the stored answers and the mark isMarkedCompleted reads.
        EXPECT_EQ(storedEntry(row->data, kCompletedMark), true);
        EXPECT_TRUE(isMarkedCompleted(part));
    }
    EXPECT_EQ(storedEntry(latestRow(second)->data, QStringLiteral("site_name")), "Valve 2");
    JobRow job = jobRow();
    EXPECT_EQ(job.lifecycle, "completed");
    EXPECT_EQ(job.sync, "Pending sync");
    EXPECT_TRUE(job.hasCompletedOn);

    ASSERT_TRUE(finish(uncomplete_->call(UncompleteFormParam{kJob})).isRight());
    for (const std::int64_t part : {first, second}) {
        const std::optional<LatestRow> row = latestRow(part);
        EXPECT_FALSE(row->isCompleted);
        EXPECT_EQ(storedEntry(row->data, kCompletedMark), false);
        EXPECT_FALSE(isMarkedCompleted(part));
        // Uncompleting appends rather than rewriting: one row from the completion plus one now
        // gives 2.
        EXPECT_EQ(historyRowsOf(part), 2);
    }
    job = jobRow();
    EXPECT_EQ(job.lifecycle, "inProgress");
    // Uncompleting also takes back the sync status and the completion time, not only the
    // lifecycle.
    EXPECT_EQ(job.sync, "unSynced");
    EXPECT_FALSE(job.hasCompletedOn);
}

TEST_F(FormUseCasesTest, UncompletingSucceedsWhenTheFormsHaveErrors) {
    empty(QStringLiteral("job_schema"));
    insertJob(kJob, "completed");
    // The same kind of part stops a completion above; uncompleting does not ask for valid answers,
    // or a job could get stuck as completed.
    const std::int64_t part = insertPart();
    openForms();
    ASSERT_TRUE(finish(uncomplete_->call(UncompleteFormParam{kJob})).isRight());
    EXPECT_FALSE(latestRow(part)->isCompleted);
    EXPECT_EQ(storedEntry(latestRow(part)->data, kCompletedMark), false);
    EXPECT_EQ(jobRow().lifecycle, "inProgress");
}

TEST_F(FormUseCasesTest, APartWithoutAnEngineFailsEachUseCaseItsOwnWay) {
    insertPart(kValid);
    const std::int64_t missing = insertPart(kValid);
    openForms();
    FormEngineManager::jobFormPartIdFormEngineMap().erase(missing);
    const QString notFound = QStringLiteral("FormEngine not found for formPartId: %1").arg(missing);

    const auto saved = finish(save_->call(JobFormParams{kJob, kForm}));
    ASSERT_TRUE(saved.isLeft());
    EXPECT_TRUE(saved.left().is<TransactionFailure>());
    EXPECT_EQ(saved.left().message(), "Save job form failed, transaction error " + notFound);

    const auto completed = finish(complete_->call(JobFormParams{kJob, kForm}));
    ASSERT_TRUE(completed.isLeft());
    EXPECT_TRUE(completed.left().is<TransactionFailure>());
    EXPECT_EQ(completed.left().message(),
              "Complete job form failed, transaction error " + notFound);

    // Saving and completing turn the missing engine into a failure value; these two let the
    // exception out, so their callers must catch it.
    EXPECT_THROW(finish(save_->checkFormForUpdate(kJob)), FormEngineNotFound);
    EXPECT_THROW(finish(uncomplete_->call(UncompleteFormParam{kJob})), FormEngineNotFound);
    EXPECT_EQ(jobRow().sync, "Pending sync");
    EXPECT_NE(jobRow().lifecycle, "completed");
}

TEST_F(FormUseCasesTest, CompletingFormsWhoseViewsNeverStartedStoresNothing) {
    const std::int64_t part = insertPart(kValid);
    // Only builds the form models. openForms() is left out, so the parts have no started view when
    // completion needs one.
    ASSERT_EQ(finish(formService_->getFormBuilderModelListByJobId(false, kJob)).size(), 1u);
    const auto result = finish(complete_->call(JobFormParams{kJob, kForm}));
    ASSERT_TRUE(result.isLeft());
    EXPECT_TRUE(result.left().is<TransactionFailure>());
    EXPECT_TRUE(result.left().message().startsWith("Complete job form failed, transaction error "));
    EXPECT_EQ(historyRowsOf(part), 0);
    EXPECT_EQ(jobRow().lifecycle, "assigned");
}

TEST_F(FormUseCasesTest, AFailedHistoryWriteFailsTheSaveAndKeepsTheEarlierParts) {
    const std::int64_t first = insertPart(kValid);
    const std::int64_t second = insertPart(kValid);
    openForms();
    // Parts are saved in order, so the first part's row is already written when the second one
    // fails.
    failHistoryWritesOf(second);
    const auto result = finish(save_->call(JobFormParams{kJob, kForm}));
    ASSERT_TRUE(result.isLeft());
    EXPECT_TRUE(result.left().is<TransactionFailure>());
    EXPECT_EQ(result.left().message(),
              "Save job form failed, transaction error Error saving form history data");
    // A plain save does not undo earlier parts: one row stays although the call reports a failure.
    EXPECT_EQ(historyRowsOf(first), 1);
    EXPECT_EQ(historyRowsOf(second), 0);
}

TEST_F(FormUseCasesTest, AFailedHistoryWriteRollsBackTheCompletionAndLeavesTheFormsEditable) {
    const std::int64_t first = insertPart(kValid);
    const std::int64_t second = insertPart(kValid);
    openForms();
    failHistoryWritesOf(second);
    const auto result = finish(complete_->call(JobFormParams{kJob, kForm}));
    ASSERT_TRUE(result.isLeft());
    EXPECT_TRUE(result.left().is<TransactionFailure>());
    EXPECT_EQ(result.left().message(),
              "Complete job form failed, transaction error Error saving form history data");
    // Unlike a plain save, completion is all or nothing, so the valid write of the first part
    // leaves no row either.
    EXPECT_EQ(historyRowsOf(first), 0);
    const JobRow job = jobRow();
    EXPECT_EQ(job.lifecycle, "assigned");
    EXPECT_FALSE(job.hasCompletedOn);
    // A rollback covers only the database, so the marks on the open forms need their own check.
    EXPECT_FALSE(isMarkedCompleted(first));
    EXPECT_FALSE(isMarkedCompleted(second));
}

TEST_F(FormUseCasesTest, AFailedHistoryWriteRollsBackTheUncompletion) {
    const std::int64_t first = insertPart(kValid);
    const std::int64_t second = insertPart(kValid);
    openForms();
    ASSERT_TRUE(finish(complete_->call(JobFormParams{kJob, kForm})).isRight());
    // Set up only after the completion, which needs both writes to succeed.
    failHistoryWritesOf(second);
    const auto result = finish(uncomplete_->call(UncompleteFormParam{kJob}));
    ASSERT_TRUE(result.isLeft());
    EXPECT_TRUE(result.left().is<TransactionFailure>());
    // The message has no prefix here, while saving and completing put the action's name before it.
    EXPECT_EQ(result.left().message(), "Error saving form history data");
    EXPECT_TRUE(latestRow(first)->isCompleted);
    // The one row is the completion's, and it is still latest and completed, so the rollback also
    // restored its flag.
    EXPECT_EQ(historyRowsOf(first), 1);
    EXPECT_EQ(jobRow().lifecycle, "completed");
    EXPECT_TRUE(jobRow().hasCompletedOn);
}

TEST_F(FormUseCasesTest, ALocationRequestForChangeHasOnePartPerFormAndLocation) {
    insertAdhocForm(900, QStringLiteral("rfc"));
    const RequestForChangeLocationParam pump{
        kJob, 900, 31, 4, QStringLiteral("Pump"), QStringLiteral("rfc")};
    ASSERT_TRUE(finish(requestLocation_->call(pump)).isRight());
    ASSERT_EQ(partsOf().size(), 1u);
    const std::int64_t part = partsOf().front();
    const QString first = latestRow(part)->data;
    EXPECT_EQ(storedEntry(first, RequestForChangeLocationUseCase::kLocationKey), 31);
    EXPECT_EQ(storedEntry(first, RequestForChangeLocationUseCase::kLocationTypeKey), 4);
    EXPECT_EQ(storedEntry(first, RequestForChangeLocationUseCase::kLocationNameKey), "Pump");

    // Form 900 and location 31 already have a part, so repeating the request succeeds without
    // adding one.
    ASSERT_TRUE(finish(requestLocation_->call(pump)).isRight());
    EXPECT_EQ(partsOf().size(), 1u);
    RequestForChangeLocationParam valve = pump;
    // A new location id is enough for a second part, though form and job stay the same. Without a
    // name, the name entry reads as null.
    valve.locationId = 32;
    valve.locationName = std::nullopt;
    ASSERT_TRUE(finish(requestLocation_->call(valve)).isRight());
    ASSERT_EQ(partsOf().size(), 2u);
    EXPECT_TRUE(storedEntry(latestRow(partsOf()[1])->data,
                            RequestForChangeLocationUseCase::kLocationNameKey)
                    .isNull());

    RequestForChangeLocationParam unknown = pump;
    unknown.formId = 999;
    EXPECT_ANY_THROW(finish(requestLocation_->call(unknown)));
}

TEST_F(FormUseCasesTest, AFormRequestForChangeTwiceKeepsOnePartAndItsAnswers) {
    const RequestForChangeFormParam request{kJob, kForm, QStringLiteral("rfc")};
    ASSERT_TRUE(finish(requestForm_->call(request)).isRight());
    ASSERT_EQ(partsOf().size(), 1u);
    const std::int64_t part = partsOf().front();
    EXPECT_EQ(latestRow(part)->data, "{}");
    openForms();
    ASSERT_TRUE(finish(save_->call(JobFormParams{kJob, kForm})).isRight());
    // After the save the latest row holds the engine's answers in place of "{}". If the repeated
    // request started the part afresh, the comparison below would fail.
    const QString saved = latestRow(part)->data;

    ASSERT_TRUE(finish(requestForm_->call(request)).isRight());
    EXPECT_EQ(partsOf().size(), 1u);
    EXPECT_EQ(latestRow(part)->data, saved);
}

TEST_F(FormUseCasesTest, OpeningAPartWithoutItsFormGivesTheServiceFailure) {
    insertPart(std::nullopt, 777);
    const auto result = finish(getForm_->call(GetFormParam{kJob, false}));
    ASSERT_TRUE(result.isLeft());
    EXPECT_TRUE(result.left().is<ServiceFailure>());
    EXPECT_EQ(result.left().message(), "Job service failure. Cannot generate form builder model.");
    EXPECT_FALSE(crashReporter_.reports.empty());
}

}  // namespace form_use_cases

}  // namespace tarnwell::testing
