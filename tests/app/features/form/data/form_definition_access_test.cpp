// The form, job form part, adhoc form and staging form tables on a real encrypted file.
#include "features/form/data/form_definition_access.h"

#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/error/state_error.h"
#include "support/fake_crash_reporter.h"

namespace tarnwell::testing {

namespace form_definition_access_cases {

// Checks how form definitions, job form parts, adhoc forms and staged forms are written and read
// back through one access object. Rows go in through that object, or by plain SQL where a test
// needs a state of its own, and come out through its read methods or a count of the table. The
// database is shared between tests, so each one starts by emptying the tables it may touch. Most
// calls are asynchronous; finish() waits for the result and lets a StateError through to the test.
constexpr std::int64_t kJob = 101;
constexpr std::int64_t kInstance = 7;

// Fills every column that a staged row needs, so a test can take out a single value and know that
// this one caused the failure.
StagingFormSchemaCompanion stagedForm(std::int64_t id, const QString& name) {
    StagingFormSchemaCompanion values;
    values.id = id;
    values.name = name;
    values.definition = QStringLiteral("{}");
    values.isFormPart = false;
    values.isRequestForChange = false;
    return values;
}

class FormDefinitionAccessTest : public TableTest {
protected:
    void SetUp() override {
        // Several tests compare the row count of a whole table, so rows left by an earlier test
        // would change their result.
        for (const char* table : {"form_schema", "staging_form_schema", "job_form_part_schema",
                                  "adhoc_form_schema", "job_schema"}) {
            empty(QString::fromLatin1(table));
        }
    }

    // Plain SQL with a fixed definition and version, as only the instance, id, name, key and flag
    // matter to these tests. The values are bound, so a key with a quote in it, such as o'brien,
    // is stored as it stands.
    static void insertAdhocForm(std::int64_t erpInstanceId, std::int64_t id, const QString& name,
                                const QString& key, bool isAdhocJobForm) {
        finish(
            db().execute(QStringLiteral("INSERT INTO adhoc_form_schema (erp_instance_id, id, name, "
                                        "adhoc_form_key, definition, is_adhoc_job_form, version) "
                                        "VALUES (?, ?, ?, ?, '{}', ?, 1)"),
                         {SqlValue(erpInstanceId), SqlValue(id), SqlValue(name), SqlValue(key),
                          SqlValue(std::int64_t{isAdhocJobForm})}));
    }
    // Keeps the order of the rows, so comparing the names checks the sorting of a query as well as
    // its choice of rows.
    static QStringList namesOf(const std::vector<DB_Adhoc_Form>& rows) {
        QStringList names;
        for (const DB_Adhoc_Form& row : rows) {
            names << row.name;
        }
        return names;
    }
    // Without key and entity this makes a plain part of the job. The initial data is always an
    // empty map, which the table stores as "{}".
    std::int64_t insertPart(std::int64_t formId, std::optional<QString> key = std::nullopt,
                            std::optional<std::int64_t> entityId = std::nullopt) {
        return finish(access_.insertJobFormPart(db(), formId, kJob, std::move(key), {}, entityId));
    }

    FakeCrashReporter crashReporter_;
    // Declared after the crash reporter, which is therefore in place before the access object is
    // built and outlives it.
    FormDefinitionAccess access_{sharedDb()};
};

TEST_F(FormDefinitionAccessTest, PartsComeInCreationOrderWithTheirFormPartFlagFromTheKey) {
    const std::int64_t primary = insertPart(10);
    const std::int64_t adhoc = insertPart(20, QStringLiteral("tree-hazard-note"));
    const std::int64_t location = insertPart(30, std::nullopt, 555);
    // Same form but job 102, so the list of three below also shows that the parts are chosen by
    // job and not by form.
    finish(access_.insertJobFormPart(db(), 10, kJob + 1, std::nullopt, {}, std::nullopt));

    const std::vector<DB_JobFormPart> parts = finish(access_.getJobFormPartsByJobId(kJob));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].id, primary);
    EXPECT_EQ(parts[1].id, adhoc);
    EXPECT_EQ(parts[2].id, location);
    // Only the second part has a key and only it counts as a form part. The third has an entity id
    // and still reads false, so the entity plays no role in the flag.
    EXPECT_FALSE(parts[0].isFormPart);
    EXPECT_TRUE(parts[1].isFormPart);
    EXPECT_FALSE(parts[2].isFormPart);
    EXPECT_EQ(parts[0].initialData, std::optional<QString>(QStringLiteral("{}")));
    EXPECT_FALSE(parts[0].isCompleted);
}

TEST_F(FormDefinitionAccessTest, ThePrimaryPartNeverMixesRequestForChangePartsOfTheSameForm) {
    const std::int64_t forEntity = insertPart(10, std::nullopt, 555);
    // The plain part sits between the two with an entity, so a lookup that took just the first or
    // the last row of the form would give the wrong id.
    const std::int64_t plain = insertPart(10);
    const std::int64_t forOther = insertPart(10, std::nullopt, 556);

    struct Case {
        std::optional<std::int64_t> entityId;
        std::optional<std::int64_t> expected;
    };
    // No entity finds only the part without one, and 555 and 556 each find their own. 557 finds
    // nothing: the lookup must not fall back to the plain part.
    for (const Case& c : {Case{std::nullopt, plain}, Case{555, forEntity}, Case{556, forOther},
                          Case{557, std::nullopt}}) {
        const std::optional<DB_JobFormPart> part =
            finish(access_.getPrimaryJobFormPart(db(), 10, kJob, c.entityId));
        EXPECT_EQ(part ? std::optional<std::int64_t>(part->id) : std::nullopt, c.expected)
            << c.entityId.value_or(-1);
    }
    EXPECT_FALSE(finish(access_.getPrimaryJobFormPart(db(), 11, kJob, std::nullopt)));
}

TEST_F(FormDefinitionAccessTest, EnsuringAPartTwiceGivesOneRowAndOneId) {
    quillmere::ValueMap initial{{QStringLiteral("LocationId"), quillmere::Value(555.0)}};
    const std::int64_t first =
        finish(access_.ensureFormPartExists(db(), 30, kJob, QStringLiteral("k"), initial, 555));
    // The same form, job, key and entity again: the call has to find the row of the first one and
    // return its id, which makes it fit to be repeated.
    const std::int64_t second =
        finish(access_.ensureFormPartExists(db(), 30, kJob, QStringLiteral("k"), initial, 555));
    EXPECT_EQ(first, second);
    EXPECT_EQ(count(QStringLiteral("job_form_part_schema")), 1);
    // The result is the number of deleted rows, so 1 confirms that the id returned above names the
    // stored part.
    EXPECT_EQ(finish(access_.deleteFormPart(db(), first)), 1);
    EXPECT_EQ(count(QStringLiteral("job_form_part_schema")), 0);
}

TEST_F(FormDefinitionAccessTest, FormRowsAreReadByIdAndThroughTheJob) {
    quillmere::ValueMap initial{{QStringLiteral("Owner"), quillmere::Value(QStringLiteral("Kim"))}};
    // One call writes two rows, the form and the job's part that points to it. The initial data
    // belongs to the form: {"Owner":"Kim"} is read back there, while the part keeps "{}".
    const std::int64_t part = finish(access_.createFormPart(
        db(), QStringLiteral("tree-hazard-note"), QStringLiteral("{\"type\":\"dynamic_form\"}"),
        803, initial, kJob, QStringLiteral("Tree hazard note")));
    const DB_Form form = finish(access_.getPartFormDefinitionByFormId(803));
    EXPECT_TRUE(form.isFormPart);
    EXPECT_FALSE(form.isRequestForChange);
    EXPECT_EQ(form.initialData, std::optional<QString>(QStringLiteral("{\"Owner\":\"Kim\"}")));
    const std::vector<DB_JobFormPart> parts = finish(access_.getJobFormPartsByJobId(kJob));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].id, part);
    EXPECT_EQ(parts[0].adhocFormKey, std::optional<QString>(QStringLiteral("tree-hazard-note")));
    EXPECT_EQ(parts[0].initialData, std::optional<QString>(QStringLiteral("{}")));

    EXPECT_THROW(finish(access_.getPartFormDefinitionByFormId(999)), StateError);
    // The job already has a part for form 803, but its primary form is taken from the job's own
    // row, which does not exist yet, so the read must throw.
    EXPECT_THROW(finish(access_.getPrimaryFormDefinitionByJobId(kJob)), StateError);
    // Adds job 101 with form id 803, the link that was missing; the same read now returns the form
    // created above.
    finish(db().execute(QStringLiteral(
        "INSERT INTO job_schema (erp_instance_id, id, code, user_id, form_id, title, details, "
        "job_sync_status, job_lifecycle_status, assigned_date, long, lat) VALUES "
        "(7, 101, 'J', 3, 803, 'Job', '', 'unSynced', 'assigned', 0, 174.5, -36.5)")));
    EXPECT_EQ(finish(access_.getPrimaryFormDefinitionByJobId(kJob)).name,
              QStringLiteral("Tree hazard note"));
}

TEST_F(FormDefinitionAccessTest, AnAdhocFormBecomesARequestForChangeFormByItsJobFormFlag) {
    insertAdhocForm(kInstance, 801, QStringLiteral("Footpath"), QStringLiteral("a"), true);
    insertAdhocForm(kInstance, 803, QStringLiteral("Note"), QStringLiteral("b"), false);
    // The flag is turned round on the way: 801 is an adhoc job form and becomes a form that is no
    // form part, while 803 is none and becomes a form part.
    for (std::int64_t id : {801, 803}) {
        finish(access_.createFormByAdhocForm(finish(access_.getAdhocFormByFormId(id, kInstance))));
    }
    EXPECT_FALSE(finish(access_.getPartFormDefinitionByFormId(801)).isFormPart);
    EXPECT_TRUE(finish(access_.getPartFormDefinitionByFormId(803)).isFormPart);
    EXPECT_TRUE(finish(access_.getPartFormDefinitionByFormId(803)).isRequestForChange);
    // Id 801 exists, but under instance 7 only; asking for it under 8 must throw rather than
    // return a row of another instance.
    EXPECT_THROW(finish(access_.getAdhocFormByFormId(801, kInstance + 1)), StateError);
}

TEST_F(FormDefinitionAccessTest, AdhocReadsFilterOnTheInstanceTheFlagAndTheBoundKeys) {
    insertAdhocForm(kInstance, 1, QStringLiteral("Zebra crossing"), QStringLiteral("z"), true);
    insertAdhocForm(kInstance, 2, QStringLiteral("Abandoned car"), QStringLiteral("a"), true);
    insertAdhocForm(kInstance, 3, QStringLiteral("Part only"), QStringLiteral("p"), false);
    insertAdhocForm(kInstance, 4, QStringLiteral("Quoted"), QStringLiteral("o'brien"), false);
    // Has the same key "a" as row 2 and the flag set, so it would show up in the list below if the
    // instance were left out of the filter.
    insertAdhocForm(kInstance + 1, 5, QStringLiteral("Other instance"), QStringLiteral("a"), true);

    // Only forms with the job form flag are listed, sorted by name: "Abandoned car" comes first
    // although it was inserted second.
    EXPECT_EQ(namesOf(finish(access_.getAdhocFormDefinitionList(kInstance))),
              (QStringList{"Abandoned car", "Zebra crossing"}));
    struct Case {
        QStringList keys;
        QStringList names;
    };
    // The read by keys ignores the flag, so "p" finds the form that the list leaves out. No keys
    // give no rows, not all of them. The last two keys would widen the condition if they were
    // pasted into the SQL text; as bound values they are compared as plain keys and match nothing.
    const std::vector<Case> cases{
        {{}, {}},
        {{"z", "p"}, {"Part only", "Zebra crossing"}},
        {{"o'brien"}, {"Quoted"}},
        {{"o'brien' OR '1'='1"}, {}},
        {{"') OR 1=1 --"}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            namesOf(finish(access_.getAdhocFormDefinitionByAdhocFormKeyList(kInstance, c.keys))),
            c.names)
            << c.keys.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(FormDefinitionAccessTest, AFormThatComesAgainIsStagedOnceAsFirstSent) {
    // The first row of an id wins, within a page and across pages: of the ids 1, 1, 2 and then 1,
    // 3, the names "first", "two" and "three" remain. A repeated id is no failure either, so both
    // calls succeed and nothing is reported.
    ASSERT_TRUE(finish(access_.insertStagingForm({stagedForm(1, QStringLiteral("first")),
                                                  stagedForm(1, QStringLiteral("same page")),
                                                  stagedForm(2, QStringLiteral("two"))}))
                    .isRight());
    ASSERT_TRUE(finish(access_.insertStagingForm({stagedForm(1, QStringLiteral("later page")),
                                                  stagedForm(3, QStringLiteral("three"))}))
                    .isRight());
    QStringList names;
    for (const SqlRow& row : select(QStringLiteral("SELECT name FROM staging_form_schema "
                                                   "ORDER BY id"))) {
        names << *row.text(QStringLiteral("name"));
    }
    EXPECT_EQ(names, (QStringList{"first", "two", "three"}));
    EXPECT_TRUE(crashReporter_.reports.empty());

    finish(access_.deleteStagingFormTable());
    EXPECT_EQ(count(QStringLiteral("staging_form_schema")), 0);
}

TEST_F(FormDefinitionAccessTest, AStagedFormThatBreaksTheTableFailsWithTheStagingText) {
    StagingFormSchemaCompanion broken = stagedForm(1, QStringLiteral("x"));
    // An absent value is left out of the insert, and the table does not accept a row without a
    // name.
    broken.name = Value<QString>::absent();
    const auto staged =
        finish(access_.insertStagingForm({stagedForm(2, QStringLiteral("y")), broken}));
    // The failure comes back as a value instead of an exception, with a fixed text as message and
    // the cause in the detail, and it is reported once.
    ASSERT_TRUE(staged.isLeft());
    EXPECT_EQ(staged.left().message(), QStringLiteral("Error inserting staging form."));
    EXPECT_FALSE(staged.left().detail().isEmpty());
    EXPECT_EQ(crashReporter_.reports.size(), 1u);
    // The valid row with id 2 came first in the same call, so an empty table shows that the page
    // is stored as a whole or not at all.
    EXPECT_EQ(count(QStringLiteral("staging_form_schema")), 0);
}

TEST_F(FormDefinitionAccessTest, ASyncFromStagingReplacesWholeRowsAndLeavesNoInitialData) {
    // Row 1 starts with initial data and a job id that the sync does not send; row 9 is not part
    // of the sync and has to keep its data.
    finish(db().execute(QStringLiteral(
        "INSERT INTO form_schema (id, name, definition, initial_data, is_form_part, "
        "is_request_for_change, request_for_change_job_id) VALUES "
        "(1, 'old', '{}', '{\"a\":1}', 0, 1, 101), (9, 'kept', '{}', '{\"b\":2}', 0, 0, NULL)")));
    // Initial data and job id stay unset here. An update of the given columns would keep the old
    // '{"a":1}' and 101; replacing the row clears both, which the checks below expect.
    FormSchemaCompanion values;
    values.id = std::int64_t{1};
    values.name = QStringLiteral("new");
    values.definition = QStringLiteral("{}");
    values.isFormPart = true;
    values.isRequestForChange = true;
    ASSERT_TRUE(finish(access_.syncFromFromStaging({values})).isRight());

    const DB_Form replaced = finish(access_.getPartFormDefinitionByFormId(1));
    EXPECT_EQ(replaced.name, QStringLiteral("new"));
    EXPECT_FALSE(replaced.initialData);
    EXPECT_FALSE(replaced.requestForChangeJobId);
    EXPECT_EQ(finish(access_.getPartFormDefinitionByFormId(9)).initialData,
              std::optional<QString>(QStringLiteral("{\"b\":2}")));
}

}  // namespace form_definition_access_cases

}  // namespace tarnwell::testing
