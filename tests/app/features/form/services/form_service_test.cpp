// The form service over the real stores on an encrypted file and the real forms engine.
#include "features/form/services/form_service.h"

#include "core/config/map_constants.h"
#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/utils/service_locator.h"
#include "features/form/data/form_definition_access.h"
#include "features/form/data/form_history_data_access.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/form/domain/forms_engine_extension.h"
#include "service_locator_functions.h"
#include "support/fake_crash_reporter.h"
#include "support/scoped_data_home.h"
#include "support/stored_registration.h"

namespace tarnwell::testing {

namespace form_service_cases {

// Instance 7 and user 3 are also written as plain numbers in the SQL of the insert helpers below,
// so a change here must be made there too, or the rows stop matching the stored registration.
constexpr std::int64_t kInstance = 7;
constexpr std::int64_t kUser = 3;
constexpr std::int64_t kJob = 101;
constexpr std::int64_t kJobForm = 501;

// A form with a single text question. Its id, site_name, is the key that siteNameOf looks up and
// that the answers in the opening cases use, so the three must change together.
const QString kDefinition = QStringLiteral(
    "{\"type\":\"dynamic_form\",\"id\":\"drain\",\"args\":{\"children\":[{\"type\":"
    "\"input_question\",\"id\":\"site_name\",\"args\":{\"caption\":\"Site name\"}}]}}");

QString siteNameOf(const FormBuilderModel& model) {
    const quillmere::Value* value = model.values.find(QStringLiteral("site_name"));
    return value && value->asText() ? *value->asText() : QStringLiteral("<none>");
}

// Runs the form service against real tables. Tests put rows in with plain SQL, store answers
// through the service and read the result back through it, so both directions are exercised.
// finish() turns each asynchronous call into a value, and a failed one into an exception where a
// test expects it. The engines, the basemap and the service locator live outside the fixture, so
// SetUp and TearDown have to bring them back to a known state around each test.
class FormServiceTest : public TableTest {
protected:
    void SetUp() override {
        // The registration and the data home are members, so they already exist here. A failed
        // assertion in SetUp also keeps the test body from running on a half-made setup.
        ASSERT_TRUE(registration_.isValid());
        ASSERT_TRUE(data_.isValid());
        for (const char* table : {"form_schema", "staging_form_schema", "job_form_part_schema",
                                  "form_history_schema", "adhoc_form_schema", "job_schema"}) {
            // Tests compare absolute row counts, such as 3 history rows or 2 staged forms, so a
            // table whose rows are counted has to be in this list.
            empty(QString::fromLatin1(table));
        }
        injectDynamicFormServiceLocator();
        FormEngineManager::clearAll();
        // The basemap is shared state, and one test below leaves it on the street map. Setting it
        // here gives each test the satellite map to start from, whatever ran before.
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
        insertJob(kJob, kJobForm);
    }
    void TearDown() override {
        FormEngineManager::clearAll();
        sl().reset();
    }

    // The form id stored with the job decides which form's answers the upload takes as the primary
    // ones.
    static void insertJob(std::int64_t id, std::int64_t formId) {
        finish(db().execute(
            QStringLiteral("INSERT INTO job_schema (erp_instance_id, id, code, user_id, form_id, "
                           "title, details, job_sync_status, job_lifecycle_status, "
                           "assigned_date, long, lat) VALUES (7, ?, 'J', 3, ?, 'Job', '', "
                           "'unSynced', 'assigned', 0, 174.5, -36.5)"),
            {SqlValue(id), SqlValue(formId)}));
    }
    // No initial data is stored as null, while an empty string is stored as an empty string. The
    // opening cases need both.
    static void insertForm(std::int64_t id, std::optional<QString> initialData,
                           bool isFormPart = false, const QString& definition = kDefinition) {
        finish(db().execute(
            QStringLiteral("INSERT INTO form_schema (id, name, definition, initial_data, "
                           "is_form_part, is_request_for_change) VALUES (?, ?, ?, ?, ?, 0)"),
            {SqlValue(id), SqlValue(QStringLiteral("Form %1").arg(id)), SqlValue(definition),
             initialData ? SqlValue(*initialData) : SqlValue(),
             SqlValue(std::int64_t{isFormPart})}));
    }
    static void insertAdhocForm(std::int64_t id, const QString& key) {
        finish(
            db().execute(QStringLiteral("INSERT INTO adhoc_form_schema (erp_instance_id, id, name, "
                                        "adhoc_form_key, definition, is_adhoc_job_form, version) "
                                        "VALUES (7, ?, 'Adhoc', ?, ?, 0, 1)"),
                         {SqlValue(id), SqlValue(key), SqlValue(kDefinition)}));
    }
    // A part row whose initial data is stored as given (null included).
    static std::int64_t insertPart(std::int64_t formId, std::optional<QString> initialData,
                                   std::optional<QString> key = std::nullopt) {
        // Each part is stored with is_form_part 0 and created time 0. A model's isFormPart of true
        // therefore cannot come from this column, and the created time cannot tell two parts
        // apart.
        return finish(db().insert(
            QStringLiteral("INSERT INTO job_form_part_schema (job_id, form_id, is_form_part, "
                           "is_completed, adhoc_form_key, created_time, initial_data) "
                           "VALUES (?, ?, 0, 0, ?, 0, ?)"),
            {SqlValue(kJob), SqlValue(formId), key ? SqlValue(*key) : SqlValue(),
             initialData ? SqlValue(*initialData) : SqlValue()}));
    }
    // A failed assertion here leaves only this helper; the calling test is marked as failed but
    // goes on.
    void save(std::int64_t formId, std::int64_t partId, const QString& data) {
        ASSERT_TRUE(finish(service_.saveForm(formId, partId, kJob, data)).isRight());
    }

    StoredRegistration registration_{kInstance, kUser, QStringLiteral("HVDC-PROD")};
    ScopedDataHome data_;
    FakeCrashReporter crashReporter_;
    std::shared_ptr<FormDefinitionAccess> definitions_ =
        std::make_shared<FormDefinitionAccess>(sharedDb());
    std::shared_ptr<FormHistoryDataAccess> history_ = std::make_shared<FormHistoryDataAccess>();
    // Members are built in the order they are declared, and the service copies the two pointers
    // above, so it has to stay below them.
    FormService service_{definitions_, history_,
                         std::make_shared<AdhocFormBusinessDataAccess>(sharedDb()), sharedDb()};
};

// Sources are tried in the order latest answers, part, form, and one that is empty or "{}" counts
// as having nothing. In the case "part data {}" the saved answers are "" and the part holds "{}",
// so both are passed over and "form" is shown.
TEST_F(FormServiceTest, APartOpensWithItsLatestAnswersElseItsOwnThenItsFormsInitialData) {
    struct Case {
        const char* name;
        // Without a value no answers are saved at all; with "" a save is made with empty text.
        // These are two different situations for the opening.
        std::optional<QString> latest;
        std::optional<QString> partInitial;
        std::optional<QString> formInitial;
        QString expected;
    };
    const std::vector<Case> cases{
        {"latest answers", "{\"site_name\":\"latest\"}", "{\"site_name\":\"part\"}",
         "{\"site_name\":\"form\"}", "latest"},
        {"empty latest answers", "{}", "{\"site_name\":\"part\"}", "{\"site_name\":\"form\"}",
         "part"},
        {"no latest row", std::nullopt, "{\"site_name\":\"part\"}", std::nullopt, "part"},
        {"empty part data", std::nullopt, "", "{\"site_name\":\"form\"}", "form"},
        {"part data {}", "", "{}", "{\"site_name\":\"form\"}", "form"},
        {"nothing anywhere", std::nullopt, std::nullopt, std::nullopt, "<none>"},
    };
    // Form rows stay from case to case, so each case takes a new id, from 901 to 906. None of them
    // is the job's own form 501: the opening goes by the job's parts.
    std::int64_t formId = 900;
    for (const Case& c : cases) {
        // The parts of the case before must go, or the job would open with more than the one model
        // asserted below.
        empty(QStringLiteral("job_form_part_schema"));
        insertForm(++formId, c.formInitial);
        const std::int64_t partId = insertPart(formId, c.partInitial);
        if (c.latest) {
            save(formId, partId, *c.latest);
        }
        // The true passed in comes back as isJobCompleted on the model. It does not touch
        // isCompleted, which stays false as in the part's row.
        const std::vector<FormBuilderModel> models =
            finish(service_.getFormBuilderModelListByJobId(true, kJob));
        ASSERT_EQ(models.size(), 1u) << c.name;
        EXPECT_EQ(siteNameOf(models[0]), c.expected) << c.name;
        EXPECT_EQ(models[0].rawData.size(), models[0].values.size()) << c.name;
        EXPECT_TRUE(models[0].isJobCompleted);
        EXPECT_FALSE(models[0].isCompleted);
        EXPECT_EQ(models[0].jobFormPartId, partId);
        EXPECT_TRUE(models[0].builder) << c.name;
    }
}

// Anything that is not the expected shape gives an empty list instead of an exception: text that
// is not JSON, JSON that is an array, args that are an array, or additionalParts that is a single
// object. A well-formed list is ignored too when the form is itself a part.
TEST_F(FormServiceTest, AdditionalPartKeysComeOnlyFromAListOfPartsInTheArgsOfAPrimaryForm) {
    struct Case {
        const char* definition;
        bool isFormPart;
        QStringList keys;
    };
    const std::vector<Case> cases{
        {R"({"args":{"additionalParts":[{"partKey":"a"},{"partKey":"b"}]}})", false, {"a", "b"}},
        {R"({"args":{"additionalParts":[{"partKey":"a"}]}})", true, {}},
        {R"({"args":{"additionalParts":{"partKey":"a"}}})", false, {}},
        {R"({"args":[{"additionalParts":[]}]})", false, {}},
        {R"({"type":"dynamic_form"})", false, {}},
        {"not json", false, {}},
        {"[1, 2]", false, {}},
    };
    for (const Case& c : cases) {
        DB_Form form;
        form.definition = QString::fromUtf8(c.definition);
        form.isFormPart = c.isFormPart;
        EXPECT_EQ(FormService::additionalPartKeysOf(form), c.keys) << c.definition;
    }
}

// Each opening puts a new engine into the map for every part it opens. It does not clear out
// entries of parts that are gone; clearAll does that.
TEST_F(FormServiceTest, OpeningAgainReplacesTheEnginesAndKeepsARemovedPartsEntry) {
    insertForm(kJobForm, std::nullopt);
    // This form is marked as a part in its own row, which is where the second model's isFormPart
    // comes from.
    insertForm(803, std::nullopt, true);
    const std::int64_t primary = insertPart(kJobForm, std::nullopt);
    const std::int64_t extra = insertPart(803, std::nullopt, QStringLiteral("k"));

    const std::vector<FormBuilderModel> first =
        finish(service_.getFormBuilderModelListByJobId(false, kJob));
    ASSERT_EQ(first.size(), 2u);
    EXPECT_FALSE(first[0].isFormPart);
    EXPECT_TRUE(first[1].isFormPart);
    // A reference to the live map, so the later lookups see what the second opening and clearAll
    // did to it.
    auto& engines = FormEngineManager::jobFormPartIdFormEngineMap();
    // These are copies of the entries. The second opening replaces what the map holds, and the old
    // values are still here to compare with.
    const auto firstPrimary = engines.at(primary);
    const auto firstExtra = engines.at(extra);

    ASSERT_TRUE(finish(service_.deleteFormPart(extra)).isRight());
    ASSERT_EQ(finish(service_.getFormBuilderModelListByJobId(false, kJob)).size(), 1u);
    EXPECT_NE(engines.at(primary), firstPrimary);
    EXPECT_EQ(engines.at(extra), firstExtra);

    FormEngineManager::clearAll();
    EXPECT_TRUE(engines.empty());
}

// One bad part fails the opening of the whole job; it is not skipped. The first part points to
// form 999, which has no row. The second has its form, but its latest answers are a JSON array.
TEST_F(FormServiceTest, APartWithoutItsFormOrWithAnswersThatAreNoObjectFailsTheOpening) {
    insertPart(999, std::nullopt);
    EXPECT_ANY_THROW(finish(service_.getFormBuilderModelListByJobId(false, kJob)));

    // With the first part still there, the next opening would throw for the old reason and prove
    // nothing about the answers.
    empty(QStringLiteral("job_form_part_schema"));
    insertForm(kJobForm, std::nullopt);
    const std::int64_t part = insertPart(kJobForm, std::nullopt);
    save(kJobForm, part, QStringLiteral("[1, 2]"));
    EXPECT_ANY_THROW(finish(service_.getFormBuilderModelListByJobId(false, kJob)));
}

// The values are read from the preferences when a form is opened, so removing one after the engine
// was made still makes openOv throw.
TEST_F(FormServiceTest, OpeningNeedsTheStoredInstanceCodeAndUser) {
    const std::shared_ptr<quillmere::FormsEngine> engine = FormEngineManager::getAny();
    SharedPreferences::instance().remove(RegistrationLocalStorage::kErpInstanceCode);
    EXPECT_THROW(openOv(*engine, kJob, kDefinition, {}), std::logic_error);
    // The instance code is put back first, so that the second exception can only come from the
    // missing user.
    SharedPreferences::instance().setString(RegistrationLocalStorage::kErpInstanceCode,
                                            QStringLiteral("HVDC-PROD"));
    SharedPreferences::instance().remove(RegistrationLocalStorage::kUserId);
    EXPECT_THROW(openOv(*engine, kJob, kDefinition, {}), std::logic_error);
}

TEST_F(FormServiceTest, PartsAreCreatedWithTheirFirstAnswersAndRequestsForChangeKeepTheirs) {
    const AdhocFormModel adhoc{803,
                               QStringLiteral("Tree hazard note"),
                               QStringLiteral("tree-hazard-note"),
                               kDefinition,
                               2,
                               false};
    // A new part gets "{}" as its first answers straight away, which already makes one history
    // row.
    ASSERT_TRUE(finish(service_.createFormPart(adhoc, kJob)).isRight());
    const std::vector<DB_JobFormPart> parts = finish(service_.getFormPartsByJobId(kJob));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(finish(service_.getFormPartDataByJobFormPartId(kJob, parts[0].id)),
              std::optional<QString>(QStringLiteral("{}")));

    insertForm(601, std::nullopt, true);
    quillmere::ValueMap initial{
        {QStringLiteral("site_name"), quillmere::Value(QStringLiteral("Bridge"))}};
    // The first call creates the part with the initial answers. The same call again, below, finds
    // it and must neither add another part nor write over the edited answers.
    ASSERT_TRUE(
        finish(service_.createRequestForChangeFormPart(601, std::nullopt, kJob, initial, 555))
            .isRight());
    // Taking the last entry relies on the list ending with the part just created, after the tree
    // hazard note.
    const std::int64_t rfcPart = finish(service_.getFormPartsByJobId(kJob)).back().id;
    save(601, rfcPart, QStringLiteral("{\"site_name\":\"edited\"}"));
    ASSERT_TRUE(
        finish(service_.createRequestForChangeFormPart(601, std::nullopt, kJob, initial, 555))
            .isRight());
    EXPECT_EQ(finish(service_.getFormPartsByJobId(kJob)).size(), 2u);
    // One row for the "{}" of the first part, one for the initial "Bridge" and one for "edited". A
    // fourth would mean that the repeated request stored its answers again.
    EXPECT_EQ(count(QStringLiteral("form_history_schema")), 3);
    EXPECT_EQ(finish(service_.getFormPartDataByJobFormPartId(kJob, rfcPart)),
              std::optional<QString>(QStringLiteral("{\"site_name\":\"edited\"}")));
}

// The result is never empty text: with neither answers nor initial data the upload gets "{}".
// Where the form has {"a":1} and the part was saved with {"a":2}, the part's answers win.
TEST_F(FormServiceTest, TheUploadTakesThePrimaryAnswersElseTheInitialDataElseEmptyAnswers) {
    struct Case {
        const char* name;
        std::optional<QString> formInitial;
        bool withPart;
        std::optional<QString> latest;
        QString expected;
    };
    const std::vector<Case> cases{
        {"no part, no initial data", std::nullopt, false, std::nullopt, "{}"},
        {"no part", "{\"a\":1}", false, std::nullopt, "{\"a\":1}"},
        {"part without answers", "{\"a\":1}", true, std::nullopt, "{\"a\":1}"},
        {"part with answers", "{\"a\":1}", true, "{\"a\":2}", "{\"a\":2}"},
    };
    for (const Case& c : cases) {
        // Each case inserts the same form id again, as it has to be the job's own form. History
        // rows are not emptied, which works because only the last case saves answers; a case added
        // after it would start with that row in place.
        empty(QStringLiteral("form_schema"));
        empty(QStringLiteral("job_form_part_schema"));
        insertForm(kJobForm, c.formInitial);
        if (c.withPart) {
            const std::int64_t part = insertPart(kJobForm, std::nullopt);
            if (c.latest) {
                save(kJobForm, part, *c.latest);
            }
        }
        EXPECT_EQ(finish(service_.getFormDataByJobId(kJob)), c.expected) << c.name;
    }
}

// What counts as having answers differs from the opening: here "{}" is an answer and is sent,
// while empty text and a part never saved are left out. Of the four further parts, two remain.
TEST_F(FormServiceTest, FurtherPartsGoToTheUploadWithTheirKeysWhenTheyHaveAnswers) {
    insertForm(kJobForm, std::nullopt);
    insertAdhocForm(804, QStringLiteral("from-dataset"));
    // The primary form's answers, saved under part id 0. They must not turn up among the further
    // parts.
    save(kJobForm, 0, QStringLiteral("{\"a\":1}"));
    const std::int64_t keyed = insertPart(803, std::nullopt, QStringLiteral("own-key"));
    // This part has no key of its own, so the upload takes "from-dataset" from the adhoc form with
    // the same id, 804.
    const std::int64_t unkeyed = insertPart(804, std::nullopt);
    insertPart(805, std::nullopt, QStringLiteral("never-saved"));
    const std::int64_t emptied = insertPart(806, std::nullopt, QStringLiteral("emptied"));
    save(803, keyed, QStringLiteral("{}"));
    save(804, unkeyed, QStringLiteral("{\"b\":2}"));
    save(806, emptied, QString());

    const std::vector<AdditionalPartData> parts =
        finish(service_.getAdditionalPartDataByJobId(kInstance, kJob));
    EXPECT_EQ(parts,
              (std::vector<AdditionalPartData>{{"{}", "own-key"}, {"{\"b\":2}", "from-dataset"}}));
    EXPECT_EQ(service_.postProcessAdditionalDataForServer(parts[1]).sharedDefinitionKey,
              QStringLiteral("from-dataset"));

    // A part without a key needs its adhoc form, answers or not.
    insertPart(807, std::nullopt);
    EXPECT_ANY_THROW(finish(service_.getAdditionalPartDataByJobId(kInstance, kJob)));
}

// Making an engine also writes the shared engine settings from the current basemap. The call is
// made here for that effect alone, and changing the basemap is followed by another call before the
// settings are read.
TEST_F(FormServiceTest, TheNextEngineTakesTheBasemapSelectedNow) {
    FormEngineManager::getAny();
    EXPECT_EQ(quillmere::FormsEngine::settings().mapSettings.tileType,
              quillmere::MapTileType::raster);
    MapConstants::setTileLayer(TileLayerConstants(MapConstants::street()));
    FormEngineManager::getAny();
    const quillmere::MapSettings& settings = quillmere::FormsEngine::settings().mapSettings;
    EXPECT_EQ(settings.tileType, quillmere::MapTileType::vector);
    EXPECT_TRUE(settings.urlTemplate.contains(MapConstants::street().mapName));
    EXPECT_TRUE(settings.urlTemplate.contains(QStringLiteral("/style-descriptor?key=")));
    // The list holds one string with commas in it, not four entries.
    EXPECT_EQ(settings.subdomains, QStringList{QStringLiteral("a,b,c,d")});
    EXPECT_EQ(settings.maxZoom, 24.0);
    EXPECT_EQ(settings.distanceFilter, 2);
    EXPECT_EQ(settings.secondWholeNumber, 100);
    EXPECT_FALSE(settings.userAgentPackageName.isEmpty());
    // getAny makes a new engine on each call, while singletonFormEngine hands out the same one.
    EXPECT_NE(FormEngineManager::getAny(), FormEngineManager::getAny());
    EXPECT_EQ(FormEngineManager::singletonFormEngine(), FormEngineManager::singletonFormEngine());
}

TEST_F(FormServiceTest, ServerAnswersThatCannotBeFlattenedGiveTheEngineFailure) {
    // The server's form data must be an object.
    const quillmere::Value text(QStringLiteral("not an object"));
    // The failure comes back as a left value, not as an exception, and is also reported to the
    // crash reporter once.
    const auto flattened = service_.preProcessServerData(text);
    ASSERT_TRUE(flattened.isLeft());
    EXPECT_TRUE(flattened.left().is<FormEngineFailure>());
    EXPECT_EQ(flattened.left().message(), QStringLiteral("Error pre-processing server data"));
    EXPECT_EQ(crashReporter_.reports.size(), 1u);

    const quillmere::Value plain(quillmere::ValueMap{{QStringLiteral("site_name"), "Bridge"}});
    ASSERT_TRUE(service_.preProcessServerData(plain).isRight());
}

// Staging keeps one row for each form, however many jobs bring it, and the sync then carries the
// rows into the live table.
TEST_F(FormServiceTest, TheDownloadsFormsAreStagedOnceAndSyncedIntoTheLiveTable) {
    const FormModel own{kJobForm,    QStringLiteral("Drain"), kDefinition, QString(), false,
                        std::nullopt};
    // This model differs from the one above only in its id and name. It is passed in the inner
    // list of a job, and comes out of the sync marked as a form part and a request for change.
    const FormModel rfc{
        601, QStringLiteral("Request for change"), kDefinition, QString(), false, std::nullopt};
    // Form 501 arrives with three jobs over two calls and form 601 with two, yet only two rows are
    // staged. A form already staged by an earlier call is no error.
    ASSERT_TRUE(
        finish(service_.insertStagingForm({{kJob, own, {rfc}}, {kJob + 1, own, {rfc}}})).isRight());
    ASSERT_TRUE(finish(service_.insertStagingForm({{kJob + 2, own, {}}})).isRight());
    EXPECT_EQ(count(QStringLiteral("staging_form_schema")), 2);
    ASSERT_TRUE(finish(service_.syncFormFromStaging()).isRight());
    const DB_Form live = finish(definitions_->getPartFormDefinitionByFormId(601));
    EXPECT_TRUE(live.isFormPart);
    EXPECT_TRUE(live.isRequestForChange);
    EXPECT_FALSE(live.requestForChangeJobId);
    // Clearing comes after the sync, which reads its forms from this table.
    finish(service_.clearStagingFormTable());
    EXPECT_EQ(count(QStringLiteral("staging_form_schema")), 0);
}

}  // namespace form_service_cases

}  // namespace tarnwell::testing
