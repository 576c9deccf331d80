// The adhoc form dataset from the local server's dataset route into a real encrypted file.
#include "features/adhoc_job/data/adhoc_form_data_service.h"

#include "features/adhoc_job/data/adhoc_form_business_data_access.h"
#include "features/data_synchronisation_management/data/dataset_download_fixture.h"
#include "features/form/data/form_definition_access.h"

namespace tarnwell::testing {

namespace adhoc_form_download_cases {

using RecordJson = nlohmann::ordered_json;

// Starts each test with the server's datasets reset and the live and staging tables empty, so the
// rows seen later come from the test's own writeLive() calls or from download().
class AdhocFormDownloadTest : public DatasetDownloadTest {
protected:
    void SetUp() override {
        DatasetDownloadTest::SetUp();
        server->admin("POST", "/admin/datasets/reset");
        empty(QStringLiteral("adhoc_form_schema"));
        empty(QStringLiteral("staging_adhoc_form_schema"));
    }

    // Builds a new service for each call, so two downloads in one test share no state inside the
    // service, just the database, the server and the token source.
    SynchronisationOutcome download() {
        AdhocFormDataService service(std::make_shared<AdhocFormBusinessDataAccess>(sharedDb()),
                                     std::make_shared<RestApi<int>>(tokens, apiBaseUrl()));
        return finish(service.attemptDownload());
    }
    // Writes straight into the live table, past the download. Only instance, id and name vary,
    // which are the three parts liveRows() shows: writeLive(kErpInstance, 801, "kept") reads back
    // as "7|801|kept".
    static void writeLive(std::int64_t erpInstanceId, std::int64_t id, const QString& name) {
        finish(
            db().execute(QStringLiteral("INSERT INTO adhoc_form_schema (erp_instance_id, id, name, "
                                        "adhoc_form_key, definition, is_adhoc_job_form, version) "
                                        "VALUES (?, ?, ?, 'k', '{}', 1, 1)"),
                         {SqlValue(erpInstanceId), SqlValue(id), SqlValue(name)}));
    }
    static QStringList liveRows() { return namesIn(QStringLiteral("adhoc_form_schema")); }
};

TEST_F(AdhocFormDownloadTest, AFullDownloadReplacesTheInstancesFormsAndKeepsOtherInstances) {
    // Both instances get a row with id 1, so the replacement has to go by instance and not by id
    // alone. The server's forms are 801 to 804, so the row of instance 7 can only vanish by being
    // removed, not by being overwritten.
    writeLive(kErpInstance, 1, QStringLiteral("removed on the server"));
    writeLive(kOtherErpInstance, 1, QStringLiteral("other instance"));

    ASSERT_TRUE(download().isRight());
    EXPECT_EQ(liveRows(), (QStringList{"7|801|Footpath defect", "7|802|Illegal dumping",
                                       "7|803|Tree hazard note", "7|804|Location update",
                                       "8|1|other instance"}));
    ASSERT_EQ(syncRows().size(), 1);

    // Never incremental: the next download asks for everything again.
    server->clearRequests();
    ASSERT_TRUE(download().isRight());
    // The requests were cleared after the first download, so this is the query of the second
    // alone. Its modifiedSince has no value although the first download has already left a sync
    // row.
    EXPECT_EQ(queries(), QStringList{"limit=10000&requestToken&modifiedSince"});

    // The adhoc job forms are the job types; the part-only form is found by its key.
    FormDefinitionAccess forms(sharedDb());
    // Four forms were stored for the instance, yet the list has two: forms without the job form
    // flag are left out, and the lookup by key below still reaches one of those.
    EXPECT_EQ(finish(forms.getAdhocFormDefinitionList(kErpInstance)).size(), 2u);
    const auto parts = finish(forms.getAdhocFormDefinitionByAdhocFormKeyList(
        kErpInstance, {QStringLiteral("tree-hazard-note")}));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_FALSE(parts[0].isAdhocJobForm);
    EXPECT_EQ(parts[0].version, 2);
}

TEST_F(AdhocFormDownloadTest, AnEmptyAnswerLeavesTheInstanceWithoutAdhocForms) {
    writeLive(kErpInstance, 801, QStringLiteral("Footpath defect"));
    writeLive(kOtherErpInstance, 801, QStringLiteral("other instance"));
    // An empty list is a valid answer and not a sign that nothing changed: instance 7 loses its
    // row 801, while instance 8 keeps its row with the same id.
    server->admin("PUT", "/admin/datasets/adhoc-forms", RecordJson::array());

    ASSERT_TRUE(download().isRight());
    EXPECT_EQ(liveRows(), QStringList{"8|801|other instance"});
}

TEST_F(AdhocFormDownloadTest, ARecordWithoutTheJobFormFlagFailsTheDownloadAndKeepsTheLiveRows) {
    writeLive(kErpInstance, 801, QStringLiteral("kept"));
    // The record has the other five keys, so the missing isAdhocJobForm alone must make the read
    // fail.
    server->admin("PUT", "/admin/datasets/adhoc-forms",
                  RecordJson::array({RecordJson{{"id", 900},
                                                {"name", "No flag"},
                                                {"adhocFormKey", "no-flag"},
                                                {"orvaleDefinition", "{}"},
                                                {"version", 1}}}));

    const SynchronisationOutcome outcome = download();
    ASSERT_TRUE(outcome.isLeft());
    EXPECT_TRUE(outcome.left().is<DeSerializationFailure>());
    EXPECT_EQ(outcome.left().message(),
              QStringLiteral("Adhoc Form: deserialization failed from json."));
    // The message is the general text for the dataset; the detail is where the missing key can be
    // found.
    EXPECT_TRUE(outcome.left().detail().contains(QStringLiteral("isAdhocJobForm")));
    EXPECT_EQ(liveRows(), QStringList{"7|801|kept"});
    // A failed download leaves no sync row, so it is not recorded as a completed one, and form 900
    // has not reached the live table either.
    EXPECT_TRUE(syncRows().isEmpty());
}

}  // namespace adhoc_form_download_cases

}  // namespace tarnwell::testing
