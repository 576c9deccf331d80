// The enterprise job family and the resource bookings through their services' conversions into
// staging and on into the live tables of a real encrypted file.
#include <QStringList>
#include <functional>
#include <stdexcept>

#include "features/enterprise_job_feature/enterprise_job/data/enterprise_job_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_contact/data/enterprise_job_contact_business_data_access.h"
#include "features/enterprise_job_feature/enterprise_job_contact/data/enterprise_job_contact_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_group/data/enterprise_job_group_business_data_access.h"
#include "features/enterprise_job_feature/enterprise_job_group/data/enterprise_job_group_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_location/data/enterprise_job_location_business_data_access.h"
#include "features/enterprise_job_feature/enterprise_job_location/data/enterprise_job_location_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_sub_type/data/enterprise_job_sub_type_business_data_access.h"
#include "features/enterprise_job_feature/enterprise_job_sub_type/data/enterprise_job_sub_type_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_type/data/enterprise_job_type_business_data_access.h"
#include "features/enterprise_job_feature/enterprise_job_type/data/enterprise_job_type_business_data_service.h"
#include "features/job_resource_booking/data/job_resource_booking_business_data_access.h"
#include "features/job_resource_booking/data/job_resource_booking_business_data_service.h"
#include "features/reference_data/reference_data_fixture.h"

namespace tarnwell::testing {

namespace enterprise_job_binding_cases {

// One dataset: a record through its service's three conversions, as the engine runs them.
struct Binding {
    const char* name;
    QString table;
    DatasetName dataset;
    QString path;
    std::function<void(const Json&)> stageAndCopy;
};

// Turns a service and its data access into one plain struct, so that the tests can loop over
// datasets whose classes differ.
template <typename Service, typename Access>
Binding bindingOf(const char* name, const char* table) {
    // Asked for the name and path alone; the conversions below use a service of their own.
    const Service probe(std::make_shared<Access>(), nullptr);
    return {name, QString::fromLatin1(table), probe.datasetName(), probe.path(),
            [](const Json& record) {
                // Made anew on each run. The lambda captures nothing, so a Binding can be copied
                // and used long after this function has returned.
                auto access = std::make_shared<Access>();
                const Service service(access, nullptr);
                // The two conversions run while the argument is being built, so an exception from
                // either leaves the staging table untouched.
                const auto staged = finish(access->insertStagingTable(
                    {service.toStagingUpdateCompanion(service.toBusinessDataModel(record))}));
                // A failed assertion returns from this lambda and not from the test, which carries
                // on to its own check of the live row.
                ASSERT_TRUE(staged.isRight());
                // Copies whatever is staged, not just the record added above, so a caller that
                // runs the same dataset twice must empty the staging table in between.
                for (const auto& row : finish(access->getAllStagingTableObjects())) {
                    finish(access->insertPrimaryTable({service.toPrimaryUpdateCompanion(row)}));
                }
            }};
}

class EnterpriseJobBindingsTest : public ReferenceDataTest {
protected:
    // Every column of the one live row, as text, in the table's order.
    static QString liveRow(const QString& table) {
        // Reading all columns means that a column added to the schema shows up in the text, and
        // the expected strings in cases() must then gain it.
        const SqlRows rows = select(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        // A wrong number of rows comes back as text, such as "0 rows", so the caller's comparison
        // fails and shows the count.
        if (rows.size() != 1) {
            return QStringLiteral("%1 rows").arg(rows.size());
        }
        QStringList values;
        for (std::size_t i = 0; i < rows.front().values.size(); ++i) {
            const SqlValue& value = rows.front().values[i];
            // Stays for a value that holds none of the three types below, which is how a null
            // column prints.
            QString text = QStringLiteral("NULL");
            if (const auto* integer = std::get_if<std::int64_t>(&value)) {
                text = QString::number(*integer);
            } else if (const auto* real = std::get_if<double>(&value)) {
                text = QString::number(*real);
            } else if (const auto* stored = std::get_if<QString>(&value)) {
                text = *stored;
            }
            // The column's name goes in front, so a value stored under the wrong column changes
            // the text even when the values themselves are right.
            values << (*rows.front().columns)[i] + QLatin1Char('=') + text;
        }
        return values.join(QLatin1Char(' '));
    }

    void SetUp() override {
        ReferenceDataTest::SetUp();
        // liveRow() accepts exactly one row, so rows already in these tables would break the
        // comparison.
        emptyTables({"enterprise_job_schema", "enterprise_job_group_schema",
                     "enterprise_job_type_schema", "enterprise_job_sub_type_schema",
                     "enterprise_job_contact_schema", "enterprise_job_location_schema",
                     "job_resource_booking_schema"});
    }

    struct Case {
        Binding binding;
        // The record as JSON text, parsed by the test just before use.
        const char* record;
        // The text liveRow() should give once the record has reached the live table.
        const char* stored;
    };
    // The order matters: the name and path test compares by index with its own list, and the
    // booking test takes the last entry, so the booking must stay at the end.
    static std::vector<Case> cases() {
        // In the job record 2.7 is stored as 2, and 10:00 at +02:00 as 1709625600, which is 7200
        // seconds before 10:00 UTC at 1709632800. Its modifiedOn has no column. A key left out, as
        // the sub type's name is, ends up NULL just like the type's explicit null. The instance 7
        // is in no record; the conversion adds it. For the booking, documents keep their shape as
        // compact JSON, while each survey is written out with all five of its fields.
        return {
            {bindingOf<EnterpriseJobBusinessDataService, EnterpriseJobBusinessDataAccess>(
                 "enterprise job", "enterprise_job_schema"),
             R"({"id": 12.0, "isActive": true, "enterpriseJobGroupId": 2.7,
                 "enterpriseJobTypeId": null, "enterpriseJobSubTypeId": 4,
                 "recordClassificationId": null, "name": "Culvert", "description": null,
                 "issuedDate": "2024-03-05T10:00:00Z", "expiryDate": null, "surrenderedDate":
                 "2024-03-05T10:00:00+02:00", "modifiedOn": "2026-01-12T08:00:00Z"})",
             "erp_instance_id=7 id=12 is_active=1 enterprise_job_group_id=2 "
             "enterprise_job_type_id=NULL enterprise_job_sub_type_id=4 "
             "record_classification_id=NULL name=Culvert description=NULL "
             "issued_date=1709632800 expiry_date=NULL surrendered_date=1709625600"},
            {bindingOf<EnterpriseJobGroupBusinessDataService, EnterpriseJobGroupBusinessDataAccess>(
                 "group", "enterprise_job_group_schema"),
             R"({"id": 1, "isActive": false, "name": "Consents"})",
             "erp_instance_id=7 id=1 is_active=0 name=Consents"},
            {bindingOf<EnterpriseJobTypeBusinessDataService, EnterpriseJobTypeBusinessDataAccess>(
                 "type", "enterprise_job_type_schema"),
             R"({"id": 2, "isActive": true, "name": null})",
             "erp_instance_id=7 id=2 is_active=1 name=NULL"},
            {bindingOf<EnterpriseJobSubTypeBusinessDataService,
                       EnterpriseJobSubTypeBusinessDataAccess>("sub type",
                                                               "enterprise_job_sub_type_schema"),
             R"({"id": 3, "isActive": true})", "erp_instance_id=7 id=3 is_active=1 name=NULL"},
            {bindingOf<EnterpriseJobContactBusinessDataService,
                       EnterpriseJobContactBusinessDataAccess>("contact link",
                                                               "enterprise_job_contact_schema"),
             R"({"id": 4, "isActive": true, "enterpriseJobId": 12, "contactId": 300,
                 "contactType": null})",
             "erp_instance_id=7 id=4 is_active=1 enterprise_job_id=12 contact_id=300 "
             "contact_type=NULL"},
            {bindingOf<EnterpriseJobLocationBusinessDataService,
                       EnterpriseJobLocationBusinessDataAccess>("location link",
                                                                "enterprise_job_location_schema"),
             R"({"id": 5, "isActive": false, "enterpriseJobId": 12, "locationId": 401})",
             "erp_instance_id=7 id=5 is_active=0 enterprise_job_id=12 location_id=401"},
            {bindingOf<JobResourceBookingBusinessDataService, JobResourceBookingBusinessDataAccess>(
                 "booking", "job_resource_booking_schema"),
             R"({"id": 6, "isActive": true, "booking": "Visit", "completedDate": null,
                 "documents": [{"name": "plan.pdf"}, "photo"], "dueByDate":
                 "2024-03-05T10:00:00Z", "enterpriseJobId": 7.9, "officer": null,
                 "plannedDate": null, "registerId": null, "status": "Booked",
                 "surveys": [{"surveyName": "Check"}]})",
             "erp_instance_id=7 id=6 is_active=1 enterprise_job_id=7 register_id=NULL "
             "officer=NULL booking=Visit status=Booked "
             "documents=[{\"name\":\"plan.pdf\"},\"photo\"] surveys=[{\"surveyName\":\"Check\","
             "\"surveyId\":null,\"surveyType\":null,\"surveyStatus\":null,\"surveyUrl\":null}] "
             "planned_date=NULL due_by_date=1709632800 completed_date=NULL"},
        };
    }
};

TEST_F(EnterpriseJobBindingsTest, EachRecordReachesItsLiveTableColumnByColumn) {
    // Each dataset has its own table, so nothing needs emptying between rounds.
    for (const Case& dataset : cases()) {
        SCOPED_TRACE(dataset.binding.name);
        dataset.binding.stageAndCopy(Json::parse(dataset.record));
        EXPECT_EQ(liveRow(dataset.binding.table), QString::fromLatin1(dataset.stored));
    }
}

TEST_F(EnterpriseJobBindingsTest, EachDatasetHasItsNameAndPath) {
    // In the same order as cases(), because the loop below pairs the two by index.
    const std::pair<DatasetName, const char*> expected[] = {
        {DatasetName::enterpriseJob, "enterprise-jobs"},
        {DatasetName::enterpriseJobGroup, "enterprise-job-groups"},
        {DatasetName::enterpriseJobType, "enterprise-job-types"},
        {DatasetName::enterpriseJobSubType, "enterprise-job-sub-types"},
        {DatasetName::enterpriseJobContact, "enterprise-job-contacts"},
        {DatasetName::enterpriseJobLocation, "enterprise-job-locations"},
        {DatasetName::jobResourceBooking, "job-resource-bookings"},
    };
    const std::vector<Case> datasets = cases();
    // Must stop the test on a mismatch, since the loop runs to the size of datasets and would
    // otherwise read past the end of expected.
    ASSERT_EQ(datasets.size(), std::size(expected));
    for (std::size_t i = 0; i < datasets.size(); ++i) {
        EXPECT_EQ(datasets[i].binding.dataset, expected[i].first);
        EXPECT_EQ(datasets[i].binding.path, QString::fromLatin1(expected[i].second));
    }
}

TEST_F(EnterpriseJobBindingsTest, NoStoredErpInstanceFailsEveryStagingConversion) {
    // Has to come before the conversions, which need the stored instance to fill the row's
    // erp_instance_id.
    forgetErpInstance();
    for (const Case& dataset : cases()) {
        SCOPED_TRACE(dataset.binding.name);
        // The exception leaves stageAndCopy before the insert, which the count of zero staged rows
        // confirms. Nothing is left over for the next dataset, as each has its own access and
        // table.
        EXPECT_THROW(dataset.binding.stageAndCopy(Json::parse(dataset.record)), std::logic_error);
        EXPECT_EQ(count(QStringLiteral("staging_") + dataset.binding.table), 0);
    }
}

TEST_F(EnterpriseJobBindingsTest, ABookingReadsBackItsSurveysButNotItsDocuments) {
    // Copied out, because the vector that cases() returns is gone at the end of this statement.
    const Binding booking = cases().back().binding;
    // Hides the fixture's Case within this test; the entries vary the surveys and keep the rest of
    // the record fixed.
    struct Case {
        const char* name;
        const char* surveys;
        // The text expected in the surveys column, with nullopt for a NULL column.
        std::optional<QString> stored;
        // How many surveys the model holds after reading that column.
        std::size_t readBack;
    };
    // Null and an empty list are stored differently, as NULL and as "[]", yet both read back as an
    // empty list. In the third entry the fields missing from each survey are stored as explicit
    // nulls.
    const Case bookings[] = {
        {"null surveys", "null", std::nullopt, 0},
        {"no surveys", "[]", QStringLiteral("[]"), 0},
        {"one without its url", R"([{"surveyName": "A", "surveyUrl": "u"}, {"surveyId": "B"}])",
         QStringLiteral("[{\"surveyName\":\"A\",\"surveyId\":null,\"surveyType\":null,"
                        "\"surveyStatus\":null,\"surveyUrl\":\"u\"},{\"surveyName\":null,"
                        "\"surveyId\":\"B\",\"surveyType\":null,\"surveyStatus\":null,"
                        "\"surveyUrl\":null}]"),
         2},
    };
    for (const Case& stored : bookings) {
        SCOPED_TRACE(stored.name);
        // Each round writes id 1 again and stageAndCopy copies all staged rows, so both tables
        // must be empty for exactly one live row to result.
        empty(booking.table);
        empty(QStringLiteral("staging_") + booking.table);
        // The surveys text is spliced in as raw JSON, so it must be a complete JSON value, such as
        // null or a list.
        booking.stageAndCopy(Json::parse(std::string(R"({"id": 1, "isActive": true,
            "documents": [1, 2], "surveys": )")
                                         + stored.surveys + "}"));
        const std::vector<DB_JobResourceBooking> rows = finish(DB::jobResourceBooking().select());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front().surveys, stored.stored);
        // The column keeps the documents, with the space between them dropped.
        EXPECT_EQ(rows.front().documents, QStringLiteral("[1,2]"));
        const JobResourceBookingModel read = JobResourceBookingModel::fromDB(rows.front());
        // Holds for the NULL column as well: the model then has a list with nothing in it, not an
        // absent one.
        ASSERT_TRUE(read.surveys.has_value());
        EXPECT_EQ(read.surveys->size(), stored.readBack);
        ASSERT_TRUE(read.documents.has_value());
        // The model gives an empty array although the column was just seen to hold [1,2], so its
        // documents do not tell what is stored.
        EXPECT_TRUE(read.documents->is_array() && read.documents->empty());
        // Applies to the third entry alone. Its second survey had no url, which was stored as null
        // and must come back as no value, with the id intact.
        if (stored.readBack == 2) {
            EXPECT_EQ(read.surveys->back().surveyId, QStringLiteral("B"));
            EXPECT_EQ(read.surveys->back().surveyUrl, std::nullopt);
        }
    }
}

TEST_F(EnterpriseJobBindingsTest, AStoredSurveyTextThatIsNotAListOfObjectsFailsTheRead) {
    // The samples cover JSON of the wrong shape, both at the top level and inside the list, as
    // well as text that does not parse.
    for (const char* surveys : {"{\"surveyName\": \"A\"}", "[1]", "[[]]", "not json", ""}) {
        SCOPED_TRACE(surveys);
        // Built in memory, so the read is tested without the database, and a text that the
        // conversions would not write can be tried.
        DB_JobResourceBooking row;
        row.id = 1;
        row.surveys = QString::fromLatin1(surveys);
        // The kind of exception is left open; what counts is that the read fails and does not pass
        // the text off as an empty list, which is what a NULL column gives.
        EXPECT_ANY_THROW(JobResourceBookingModel::fromDB(row));
    }
}

}  // namespace enterprise_job_binding_cases

}  // namespace tarnwell::testing
