/*
 * Runs a filled and a sparse JSON record per reference dataset through that dataset's service into
 * its staging table and on into the live table, then compares both tables with the record column
 * by column. A list of BindingCase rows supplies the records, and each row carries a stageAndCopy
 * instantiation that fixes which service and access class do the work. expectColumns derives the
 * JSON key from each column's name, so a column the record says nothing about must hold NULL. The
 * tests work on the fixture's shared database, so tables are emptied before records go in. Two
 * further tests cover a staged null overwriting a live value and conversions without a stored ERP
 * instance.
 */
#include <QSet>
#include <QStringList>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/location_feature/location_attribute/data/location_attribute_business_data_service.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_access.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_service.h"
#include "features/location_feature/location_type/data/location_type_business_data_service.h"
#include "features/location_feature/location_type_attribute/data/location_type_attribute_business_data_access.h"
#include "features/location_feature/location_type_attribute/data/location_type_attribute_business_data_service.h"
#include "features/plan_component/data/plan_component_business_data_access.h"
#include "features/plan_component/data/plan_component_business_data_service.h"
#include "features/plan_component/data/plan_component_type_business_data_access.h"
#include "features/plan_component/data/plan_component_type_business_data_service.h"
#include "features/property/data/property_business_data_access.h"
#include "features/property/data/property_business_data_service.h"
#include "features/record_classification/data/record_classification_business_data_access.h"
#include "features/record_classification/data/record_classification_business_data_service.h"
#include "features/register_feature/register/data/register_business_data_access.h"
#include "features/register_feature/register/data/register_business_data_service.h"
#include "features/register_feature/register_contact/data/register_contact_business_data_access.h"
#include "features/register_feature/register_contact/data/register_contact_business_data_service.h"
#include "features/register_feature/register_group/data/register_group_business_data_access.h"
#include "features/register_feature/register_group/data/register_group_business_data_service.h"
#include "features/register_feature/register_location/data/register_location_business_data_access.h"
#include "features/register_feature/register_location/data/register_location_business_data_service.h"
#include "features/register_feature/register_sub_type/data/register_sub_type_business_data_access.h"
#include "features/register_feature/register_sub_type/data/register_sub_type_business_data_service.h"
#include "features/register_feature/register_type/data/register_type_business_data_access.h"
#include "features/register_feature/register_type/data/register_type_business_data_service.h"
#include "reference_data_fixture.h"

namespace tarnwell::testing {

namespace {

using RecordJson = nlohmann::ordered_json;

// A note that a careless statement would run or cut short: quotes, SQL, control characters
// and a megabyte of text.
std::string hostileNote() {
    // The literal contains no zero byte, since this constructor would stop reading there and drop
    // the rest. The shift adds 1,048,576 letters, which is why messages elsewhere cut texts before
    // printing them.
    return std::string("Robert'); DROP TABLE location_schema;-- \"quoted\"\n\t\x01\x1f ")
           + std::string(1 << 20, 'n');
}

// One dataset: how a record goes through its service into staging and on into the live table,
// and what the live columns must hold beyond the record's own keys.
struct BindingCase {
    // Used for the trace message alone, to tell which dataset failed.
    const char* name;
    // The live table. The staging table's name is derived by putting "staging_" in front, so the
    // two must follow that pattern.
    QString table;
    // Holds an instantiation of the template below. Erasing the service and access types this way
    // lets datasets with unrelated classes sit in one vector.
    std::function<void(const Json&)> stageAndCopy;
    // A record with its keys filled, some with fractions where an id or an order number is stored,
    // to show how numbers are converted.
    RecordJson full;
    // A sparse record, mixing explicit nulls, absent keys, empty strings and false. The first two
    // must end as NULL, while an empty string must stay an empty text and false must be stored as
    // 0.
    RecordJson nulls;
    // Stored, but not under the record's key: compared for presence only.
    QSet<QString> dateColumns;
    // Never written by the download, whatever the record holds.
    QSet<QString> alwaysNull;
};

// The record through the service's conversions into the live table, as the engine runs them:
// a dataset whose staged rows reach the live table unchanged has them copied in the database,
// and its converter must agree with that copy.
template <typename Service, typename Access>
void stageAndCopy(const Json& record) {
    // The access object is shared with the service, so the rows staged here and those the service
    // works on belong to the same tables.
    auto access = std::make_shared<Access>();
    Service service(access, nullptr);
    // The record passes through two conversions, JSON to business model and model to staging
    // values, before the insert. A conversion that throws therefore leaves nothing staged.
    const auto staged = finish(access->insertStagingTable(
        {service.toStagingUpdateCompanion(service.toBusinessDataModel(record))}));
    // A failed ASSERT returns from this function and not from the test, so the caller still goes
    // on to compare the tables.
    ASSERT_TRUE(staged.isRight());
    // The second half starts from what the database gives back, not from the values just built, so
    // a loss on the way into staging shows in the live table too. Every staged row is taken,
    // including one left by an earlier call, so callers empty staging first.
    const auto stagedRows = finish(access->getAllStagingTableObjects());
    if (service.convertsStagedRowsByCopy()) {
        // A service that asks for the copy is of no use unless its access class can do it, so the
        // two answers are checked against each other.
        ASSERT_TRUE(access->canCopyStagingIntoPrimaryTable());
        for (const auto& row : stagedRows) {
            // On this path the converter's result is compared and then dropped. The check is what
            // ties the converter to the copy, as the live row below is written by the database and
            // would not reveal a difference.
            EXPECT_EQ(service.toPrimaryUpdateCompanion(row),
                      Service::PrimaryValues::fromStaging(row));
        }
        // The one write to the live table on this path. The return that follows keeps the loop
        // below from inserting the same rows again through the converter.
        finish(access->insertPrimaryTableFromStaging(access->database()));
        return;
    }
    // Without the copy, each staged row goes through the converter and is inserted on its own.
    for (const auto& row : stagedRows) {
        finish(access->insertPrimaryTable({service.toPrimaryUpdateCompanion(row)}));
    }
}

// Turns a column name into the record's key: "location_type_id" splits into three words and
// becomes "locationTypeId". The loop starts at 1 so that the first word keeps its small letter.
// Names must have no doubled or trailing underscore, as an empty word has no first letter to
// raise.
QString camelCaseOf(const QString& column) {
    QStringList words = column.split(QLatin1Char('_'));
    for (qsizetype i = 1; i < words.size(); ++i) {
        words[i][0] = words[i][0].toUpper();
    }
    return words.join(QString());
}

// Renders a value for failure messages. The quotes tell a stored text "NULL" from a real NULL, and
// the value's type can be read off the output.
QString textOf(const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return QString::number(*integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        // Seventeen significant digits are enough to tell any two different doubles apart, so a
        // mismatch in the last bit is visible in the message.
        return QString::number(*real, 'g', 17);
    }
    if (const auto* text = std::get_if<QString>(&value)) {
        // Forty characters keep the megabyte note from flooding the output.
        return QLatin1Char('"') + text->left(40) + QLatin1Char('"');
    }
    return QStringLiteral("NULL");
}

// A stored value against the JSON value it came from.
bool holds(const SqlValue& stored, const Json& json) {
    // The order of the tests matters: null, boolean and string are settled by the JSON type, which
    // leaves numbers to be judged by the type that was stored.
    if (json.is_null()) {
        return isNull(stored);
    }
    if (json.is_boolean()) {
        // Flags must come back as the integer 1 or 0. A flag stored as a real, a text or NULL is a
        // different alternative of the variant and does not compare equal.
        return stored == SqlValue(std::int64_t{json.get<bool>() ? 1 : 0});
    }
    if (json.is_string()) {
        return stored == SqlValue(json.get<QString>());
    }
    // An integer in the database must be the JSON number cut towards zero, not rounded: 41.9 must
    // give 41 and 2.7 must give 2. Reading as double serves whole JSON numbers as well.
    if (const auto* integer = std::get_if<std::int64_t>(&stored)) {
        return *integer == static_cast<std::int64_t>(std::trunc(json.get<double>()));
    }
    // The comparison is exact, without a tolerance, so a rounding step anywhere on the way would
    // fail it. A whole JSON number such as 12 matches a stored 12.0.
    if (const auto* real = std::get_if<double>(&stored)) {
        return *real == json.get<double>();
    }
    // A number that came back as text or as NULL ends here and counts as a mismatch.
    return false;
}

void expectColumns(const SqlRows& rows, const QString& table, const BindingCase& binding,
                   const Json& record) {
    // One record must give one row. ASSERT leaves the function on any other count, which also
    // keeps front() from being called on an empty result.
    ASSERT_EQ(rows.size(), 1u) << table.toStdString();
    const SqlRow& row = rows.front();
    // The walk goes over the table's columns and not over the record's keys. A column that no one
    // filled is thereby noticed, while a key without a column goes unchecked.
    for (size_t i = 0; i < row.columns->size(); ++i) {
        const QString& column = (*row.columns)[i];
        const SqlValue& stored = row.values[i];
        const std::string where = (table + QLatin1Char('.') + column).toStdString();
        // This value comes from the stored ERP instance and not from the record, so it is compared
        // with the fixture's constant before any key is looked up.
        if (column == QLatin1String("erp_instance_id")) {
            EXPECT_EQ(stored, SqlValue(ReferenceDataTest::kErpInstance)) << where;
            continue;
        }
        // An absent key counts as null, so a register record without "name" demands NULL in the
        // name column. The contains test has to come first, because operator[] on a const JSON
        // object requires the key to exist.
        const std::string key = camelCaseOf(column).toStdString();
        const Json value = record.contains(key) ? Json(record[key]) : Json(nullptr);
        // Tested before the other branches, since the record may well hold a value: "risk" is 2 in
        // the full classification record and its column must still be NULL.
        if (binding.alwaysNull.contains(column)) {
            EXPECT_TRUE(isNull(stored)) << where << " holds " << textOf(stored).toStdString();
        } else if (binding.dateColumns.contains(column)) {
            // Both sides must agree on being null, so a date that got lost fails and so does one
            // that appeared from nowhere. The location records exercise both: the full one has
            // "closeDate" and the sparse one lacks it.
            EXPECT_EQ(isNull(stored), value.is_null()) << where;
        } else {
            EXPECT_TRUE(holds(stored, value)) << where << " holds " << textOf(stored).toStdString()
                                              << " for " << value.dump().substr(0, 60);
        }
    }
}

// Builds the list anew on each call. The location dataset must stay first, because
// AStagedNullReplacesALiveValue takes it with front().
std::vector<BindingCase> bindingCases() {
    // Each row fills the fields of BindingCase by position, ending with the two column sets, which
    // are empty for most datasets. The values are chosen to probe conversions: a fractional id
    // such as 7.9, dates with and without time or offset, quotes inside texts, and empty strings
    // beside nulls. A new dataset is covered by all the looping tests once it has a row here.
    return {
        {"location",
         QStringLiteral("location_schema"),
         &stageAndCopy<LocationBusinessDataService, LocationBusinessDataAccess>,
         {{"id", 41.9},
          {"isActive", true},
          {"distance", 12},
          {"geometry", R"({"type":"Point","coordinates":[174.7,-36.8]})"},
          {"visualCentreGeometry", R"({"type":"Point","coordinates":[174.7,-36.8]})"},
          {"icon", "solidLocationDot"},
          {"label", "Harrow Reserve"},
          {"lat", -36.8},
          {"long", 174.7},
          {"area", 2.5},
          {"locationTypeId", 3},
          {"notes", hostileNote()},
          {"recordClassificationId", 2},
          {"colour", "#FF0000"},
          {"latMin", -36.81},
          {"longMin", 174.69},
          {"latMax", -36.79},
          {"longMax", 174.71},
          {"sourceId", 7000},
          {"openDate", "2024-03-05"},
          {"closeDate", "2024-04-05T10:00:00Z"},
          {"modifiedOn", "2024-03-05T10:15:30Z"},
          {"externalRendererSymbolId", 4}},
         {{"id", 42},
          {"isActive", false},
          {"locationTypeId", 3},
          {"geometry", nullptr},
          {"latMin", nullptr}},
         {QStringLiteral("open_date"), QStringLiteral("close_date"), QStringLiteral("modified_on")},
         {}},
        {"location type",
         QStringLiteral("location_type_schema"),
         &stageAndCopy<LocationTypeBusinessDataService, LocationTypeBusinessDataAccess>,
         {{"id", 3},
          {"isActive", true},
          {"name", "Reserve"},
          {"defaultColour", "#00FF00"},
          {"defaultIcon", "solidTree"},
          {"entityType", "RegisterRecordLocation"},
          {"geometryType", "Polygon (Single)"},
          {"type", "Area"},
          {"externalRendererId", 9},
          {"supportsRequestForChange", true}},
         {{"id", 4},
          {"isActive", false},
          {"name", ""},
          {"defaultColour", ""},
          {"defaultIcon", ""},
          {"entityType", ""},
          {"geometryType", ""},
          {"type", ""},
          {"externalRendererId", nullptr},
          {"supportsRequestForChange", false}},
         {},
         {}},
        {"location attribute",
         QStringLiteral("location_attribute_schema"),
         &stageAndCopy<LocationAttributeBusinessDataService, LocationAttributeBusinessDataAccess>,
         {{"id", 11},
          {"isActive", true},
          {"locationId", 400},
          {"valueTypeDefinitionId", 5},
          {"value", "O'Neill \"quoted\""}},
         {{"id", 12},
          {"isActive", false},
          {"locationId", 400},
          {"valueTypeDefinitionId", 5},
          {"value", ""}},
         {},
         {}},
        {"location type attribute",
         QStringLiteral("location_type_attribute_schema"),
         &stageAndCopy<LocationTypeAttributeBusinessDataService,
                       LocationTypeAttributeBusinessDataAccess>,
         {{"id", 21},
          {"isActive", true},
          {"locationTypeId", 3},
          {"valueTypeDefinitionId", 5},
          {"displayOrder", 2.7},
          {"type", "Text"},
          {"name", "Ranger"}},
         {{"id", 22},
          {"isActive", false},
          {"locationTypeId", 3},
          {"valueTypeDefinitionId", 5},
          {"displayOrder", -1},
          {"type", ""},
          {"name", ""}},
         {},
         {}},
        {"location external renderer",
         QStringLiteral("location_external_renderer_schema"),
         &stageAndCopy<LocationExternalRendererBusinessDataService,
                       LocationExternalRendererBusinessDataAccess>,
         {{"id", 31},
          {"isActive", true},
          {"externalRendererId", 9},
          {"externalRendererSymbolId", 4},
          {"type", "picture-marker"},
          {"angle", 12.5},
          {"colour", "#123456"},
          {"contentType", "image/png"},
          {"height", 12.6},
          {"imageData", "iVBORw0KGgo="},
          {"imageName", "pin.png"},
          {"opacity", 1},
          {"outlineColour", "#000000"},
          {"outlineOpacity", 0.5},
          {"outlineStyle", "solid"},
          {"outlineType", "line"},
          {"outlineWidth", 2},
          {"width", 24},
          {"size", "medium"},
          {"style", "circle"},
          {"xOffset", -3},
          {"yOffset", 3},
          {"label", "Pin"}},
         {{"id", 32}, {"isActive", true}, {"externalRendererId", 9}, {"imageData", nullptr}},
         {},
         {}},
        {"register",
         QStringLiteral("register_schema"),
         &stageAndCopy<RegisterBusinessDataService, RegisterBusinessDataAccess>,
         {{"id", 1001},
          {"isActive", true},
          {"registerGroupId", 1},
          {"registerTypeId", 7.9},
          {"registerSubTypeId", 2},
          {"recordClassificationId", 3},
          {"name", "Dog registration"},
          {"description", "<p>21 Harrow Street</p>"},
          {"issuedDate", "2024-03-01"},
          {"expiryDate", "2024-03-01T10:15:00Z"},
          {"surrenderedDate", "2024-03-01 10:15:00+13:00"},
          {"status", "Current"},
          {"modifiedOn", "ignored"}},
         {{"id", 1002}, {"isActive", false}, {"registerGroupId", 1}},
         {QStringLiteral("issued_date"), QStringLiteral("expiry_date"),
          QStringLiteral("surrendered_date")},
         {}},
        {"register type",
         QStringLiteral("register_type_schema"),
         &stageAndCopy<RegisterTypeBusinessDataService, RegisterTypeBusinessDataAccess>,
         {{"id", 1}, {"isActive", true}, {"name", "Dog"}},
         {{"id", 2}, {"isActive", false}, {"name", nullptr}},
         {},
         {}},
        {"register sub type",
         QStringLiteral("register_sub_type_schema"),
         &stageAndCopy<RegisterSubTypeBusinessDataService, RegisterSubTypeBusinessDataAccess>,
         {{"id", 1}, {"isActive", true}, {"name", "Working dog"}},
         {{"id", 2}, {"isActive", false}},
         {},
         {}},
        {"register group",
         QStringLiteral("register_group_schema"),
         &stageAndCopy<RegisterGroupBusinessDataService, RegisterGroupBusinessDataAccess>,
         {{"id", 1}, {"isActive", true}, {"name", "Animal control"}},
         {{"id", 2}, {"isActive", false}, {"name", nullptr}},
         {},
         {}},
        {"register contact",
         QStringLiteral("register_contact_schema"),
         &stageAndCopy<RegisterContactBusinessDataService, RegisterContactBusinessDataAccess>,
         {{"id", 1},
          {"isActive", true},
          {"registerId", 1001},
          {"contactId", 5},
          {"contactType", "Owner"}},
         {{"id", 2}, {"isActive", false}, {"registerId", 1001}, {"contactId", 5}},
         {},
         {}},
        {"register location",
         QStringLiteral("register_location_schema"),
         &stageAndCopy<RegisterLocationBusinessDataService, RegisterLocationBusinessDataAccess>,
         {{"id", 7000}, {"isActive", true}, {"registerId", 1001}, {"locationId", 400}},
         {{"id", 7001}, {"isActive", false}, {"registerId", 1001}, {"locationId", 401}},
         {},
         {}},
        {"plan component",
         QStringLiteral("plan_component_schema"),
         &stageAndCopy<PlanComponentBusinessDataService, PlanComponentBusinessDataAccess>,
         {{"id", 7.9},
          {"name", "Rule 4"},
          {"code", "R4"},
          {"isActive", true},
          {"planComponentTypeId", 3},
          {"parentPath", "/1/2"},
          {"parentPlanComponentId", 2}},
         {{"id", 8},
          {"name", "Plan"},
          {"code", "P"},
          {"isActive", false},
          {"planComponentTypeId", nullptr},
          {"parentPath", nullptr}},
         {},
         {}},
        {"plan component type",
         QStringLiteral("plan_component_type_schema"),
         &stageAndCopy<PlanComponentTypeBusinessDataService, PlanComponentTypeBusinessDataAccess>,
         {{"id", 1}, {"name", "Plan"}, {"isActive", true}},
         {{"id", 2}, {"name", "Rule"}, {"isActive", false}},
         {},
         {}},
        {"property",
         QStringLiteral("property_schema"),
         &stageAndCopy<PropertyBusinessDataService, PropertyBusinessDataAccess>,
         {{"id", 800},
          {"locationId", 408},
          {"status", "Current"},
          {"isActive", true},
          {"legalDescription", "Lot 1 DP 1234"},
          {"streetAddress", "1 Harrow Street"},
          {"boundary", "ignored"},
          {"owner", "Vale Council"},
          {"area", 120}},
         {{"id", 801},
          {"locationId", 409},
          {"status", "Current"},
          {"isActive", false},
          {"legalDescription", nullptr},
          {"streetAddress", nullptr},
          {"owner", nullptr},
          {"area", 12.5}},
         {},
         {}},
        {"record classification",
         QStringLiteral("record_classification_schema"),
         &stageAndCopy<RecordClassificationBusinessDataService,
                       RecordClassificationBusinessDataAccess>,
         {{"id", 1},
          {"isActive", true},
          {"code", "PUB"},
          {"name", "Public"},
          {"colour", "#2E7D32"},
          {"confidential", false},
          {"dataSensitivity", "Public"},
          {"icon", "globe"},
          {"recordNote", "Share freely."},
          {"risk", 2}},
         {{"id", 2}, {"isActive", false}},
         {},
         {QStringLiteral("risk")}},
    };
}

// Adds to the shared fixture just the clearing of a dataset's pair of tables.
class ReferenceDatasetBindingTest : public ReferenceDataTest {
protected:
    // Both halves have to go together: a leftover staged row would be carried into the live table
    // again, and a leftover live row would break the one-row check in expectColumns.
    static void emptyBoth(const QString& table) {
        empty(table);
        empty(QStringLiteral("staging_") + table);
    }
};

// Fifteen datasets with two records each, compared in two tables, make sixty comparisons.
TEST_F(ReferenceDatasetBindingTest, FullRecordsAndRecordsOfNullsReachBothTablesColumnByColumn) {
    for (const BindingCase& binding : bindingCases()) {
        // Pointers into the binding, not copies, let the trace message below tell the full record
        // from the sparse one by its address.
        for (const RecordJson* record : {&binding.full, &binding.nulls}) {
            SCOPED_TRACE(std::string(binding.name)
                         + (record == &binding.full ? " full" : " nulls"));
            // Needed for each record, not just for each dataset, as the two records have different
            // ids and would otherwise leave two rows.
            emptyBoth(binding.table);
            binding.stageAndCopy(*record);
            // Staging is read after the copy has run, so the same row must still be there: moving
            // rows instead of copying them would fail here.
            for (const QString& table :
                 {QStringLiteral("staging_") + binding.table, binding.table}) {
                // Selecting every column means that a column added to the table joins the check
                // without a change here.
                expectColumns(select(QStringLiteral("SELECT * FROM \"%1\"").arg(table)), table,
                              binding, *record);
            }
        }
    }
}

TEST_F(ReferenceDatasetBindingTest, AStagedNullReplacesALiveValue) {
    emptyBoth(QStringLiteral("location_schema"));
    // Copied out of the list, because the vector returned by bindingCases() is gone at the end of
    // this statement.
    const BindingCase location = bindingCases().front();
    // The first pass puts a live row with a colour in place.
    location.stageAndCopy(
        RecordJson{{"id", 42}, {"isActive", true}, {"locationTypeId", 3}, {"colour", "#FF0000"}});
    // Only staging is cleared. The live row has to survive with its colour, or the second pass
    // would have nothing to replace.
    empty(QStringLiteral("staging_location_schema"));
    // The same id without a "colour" key, which stages a NULL.
    location.stageAndCopy(RecordJson{{"id", 42}, {"isActive", true}, {"locationTypeId", 3}});
    const SqlRows rows = select(QStringLiteral("SELECT colour FROM location_schema"));
    // A single row shows that the second pass updated id 42 and did not add another.
    ASSERT_EQ(rows.size(), 1u);
    // A write that skipped null columns would leave "#FF0000" here, and a value withdrawn at the
    // source would live on.
    EXPECT_FALSE(rows.front().text(QStringLiteral("colour")));
}

TEST_F(ReferenceDatasetBindingTest, EveryConversionThrowsWithoutAStoredErpInstance) {
    // Done once ahead of the loop, so every dataset below runs without the stored instance.
    forgetErpInstance();
    for (const BindingCase& binding : bindingCases()) {
        SCOPED_TRACE(binding.name);
        emptyBoth(binding.table);
        // The failure must surface as an exception, not as a result that isRight() would turn
        // down.
        EXPECT_THROW(binding.stageAndCopy(binding.full), std::logic_error);
        // Zero staged rows show that the exception came before the insert. The count means
        // something because both tables were emptied just above.
        EXPECT_EQ(count(QStringLiteral("staging_") + binding.table), 0);
    }
}

}  // namespace

}  // namespace tarnwell::testing
