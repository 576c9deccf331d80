// The forms' local lookups over the contact table and stand-ins for the other reference data,
// and the titles and rows of the details they show.
#include "features/lookup/services/local_lookup_service.h"

#include "features/contact/contact_table_fixture.h"
#include "features/lookup/services/recording_reference_lookups.h"

namespace tarnwell::testing {

namespace local_lookup_service_cases {

using quillmere::LookupType;
using quillmere::Value;
using quillmere::ValueList;
using quillmere::ValueMap;
using Row = LookupDetailsRow;
using Kind = LookupDetailsRow::Kind;

// Contacts are read from the fixture's own table through the contact business service, while one
// recorder stands in for the three other datasets. Calls to those three therefore land in one
// list, in the order they were made.
class LocalLookupServiceTest : public ContactTableTest {
protected:
    // Declared before the service, because members are initialised in declaration order and the
    // service's initialiser uses this pointer.
    std::shared_ptr<RecordingReferenceLookups> reference =
        std::make_shared<RecordingReferenceLookups>();
    LocalLookupService service{
        reference,
        std::make_shared<ContactBusinessDataService>(
            std::make_shared<ContactBusinessDataAccess>(sharedDb()), nullptr),
        reference, reference};

    // Runs the search to its end and keeps only the names, in the order the service returned them,
    // so a changed order fails a comparison too.
    QStringList found(LookupType type, const QString& text) {
        QStringList names;
        for (const auto& entry : finish(service.search(type, text))) {
            names << entry->name();
        }
        return names;
    }
};

// Species with "ka" expects both Kauri and Rimu, although Rimu doesn't contain the text: what the
// dataset answers is passed on as it is. Contacts come from the table, so that case expects a name
// but no recorded call. The last three types expect neither.
TEST_F(LocalLookupServiceTest, EachLookupTypeAsksItsDatasetWithTheTextAndTheStoredInstance) {
    write({.id = 1, .fullName = QStringLiteral("Kahu Contact")});
    struct Case {
        LookupType type;
        const char* text;
        QStringList names;
        // An empty list is an expectation as well: the recorder must not have been asked.
        std::vector<LookupCall> calls;
    };
    const Case cases[] = {
        {LookupType::species, "ka", {"Kauri", "Rimu"}, {{"species", "ka", kErpInstance}}},
        {LookupType::planComponent,
         "P1",
         {"P1 Coastal plan"},
         {{"planComponents", "P1", kErpInstance}}},
        // In the dataset's order: this service neither sorts nor filters.
        {LookupType::registerRecord,
         "con",
         {"Zeta consent", "Alpha consent", "Mid consent"},
         {{"registers", "con", kErpInstance}}},
        {LookupType::contact, "k", {"Kahu Contact"}, {}},
        {LookupType::other, "k", {}, {}},
        {LookupType::onlineServices, "k", {}, {}},
        {LookupType::registerRecordCondition, "k", {}, {}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.text);
        // The cases share one fixture and the recorder only appends, so without this each case
        // would also see the calls of those before it.
        reference->calls.clear();
        EXPECT_EQ(found(entry.type, QString::fromUtf8(entry.text)), entry.names);
        EXPECT_EQ(reference->calls, entry.calls);
    }
}

// The four types that search data throw logic_error without an instance, contacts included, while
// the three types without a dataset still answer with an empty list.
TEST_F(LocalLookupServiceTest, WithoutAStoredInstanceDatasetLookupsFailAndTheOthersReadNothing) {
    write({.id = 1, .fullName = QStringLiteral("Kahu Contact")});
    // The contact is written before the instance is forgotten, so the contact search below fails
    // for want of the instance and not for want of a row.
    forgetErpInstance();
    for (LookupType type : {LookupType::species, LookupType::contact, LookupType::planComponent,
                            LookupType::registerRecord}) {
        EXPECT_THROW(finish(service.search(type, QStringLiteral("k"))), std::logic_error);
    }
    EXPECT_THROW(finish(service.getById(LookupType::contact, 1)), std::logic_error);
    for (LookupType type :
         {LookupType::other, LookupType::onlineServices, LookupType::registerRecordCondition}) {
        EXPECT_TRUE(finish(service.search(type, QStringLiteral("k"))).empty());
    }
    // Lookups by id for these two types give null instead of throwing, even without an instance:
    // only contacts are found by id.
    EXPECT_FALSE(finish(service.getById(LookupType::species, 1)));
    EXPECT_FALSE(finish(service.getById(LookupType::registerRecord, 1)));
    // The failing searches must throw before a dataset is asked, so the recorder has seen nothing.
    EXPECT_TRUE(reference->calls.empty());
}

// Contact 2 is in the table but inactive, and its lookup gives null, the same answer as for a type
// that has no lookup by id.
TEST_F(LocalLookupServiceTest, ByIdFindsActiveContactsOnly) {
    write({.id = 1, .fullName = QStringLiteral("Active")});
    write({.id = 2, .fullName = QStringLiteral("Gone"), .isActive = false});
    const auto active = finish(service.getById(LookupType::contact, 1));
    ASSERT_TRUE(active);
    EXPECT_EQ(active->name(), QStringLiteral("Active"));
    // The entry must be the contact kind itself and not just the base entry, so that a caller can
    // cast down to it.
    EXPECT_TRUE(dynamic_cast<const quillmere::ContactLookupEntry*>(active.get()));
    EXPECT_FALSE(finish(service.getById(LookupType::contact, 2)));
    // Id 1 does exist as a contact, so null here shows that the type decides and that the id alone
    // finds nothing.
    EXPECT_FALSE(finish(service.getById(LookupType::species, 1)));
    EXPECT_FALSE(finish(service.getById(LookupType::registerRecord, 1)));
    EXPECT_TRUE(reference->calls.empty());
}

TEST(LookupDetailsTest, TitlesFollowTheLookupTypeAndAPlanComponentsType) {
    struct Case {
        LookupType type;
        // Null leaves the "Type" key out of the details, while "" puts it in with an empty text.
        // Both end in the unknown plan type title.
        const char* planType;
        const char* title;
    };
    // The plan type is matched exactly, case included: "Rule" gives "Rule Details", while "rule"
    // falls through to the unknown title. The types without details of their own share one title.
    const Case cases[] = {
        {LookupType::species, nullptr, "Species Details"},
        {LookupType::contact, nullptr, "Contact Details"},
        {LookupType::planComponent, "Plan", "Plan Details"},
        {LookupType::planComponent, "Policy", "Policy Details"},
        {LookupType::planComponent, "Rule", "Rule Details"},
        {LookupType::planComponent, "", "Unknown Plan Type Details"},
        {LookupType::planComponent, "rule", "Unknown Plan Type Details"},
        {LookupType::planComponent, nullptr, "Unknown Plan Type Details"},
        {LookupType::registerRecord, nullptr, "Register Details"},
        {LookupType::registerRecordCondition, nullptr, "Unknown Type Details"},
        {LookupType::onlineServices, nullptr, "Unknown Type Details"},
        {LookupType::other, nullptr, "Unknown Type Details"},
    };
    for (const Case& entry : cases) {
        ValueMap details;
        if (entry.planType != nullptr) {
            details.insert(QStringLiteral("Type"), Value(QString::fromUtf8(entry.planType)));
        }
        EXPECT_EQ(LocalLookupService::detailsTitle(entry.type, details),
                  QString::fromUtf8(entry.title));
    }
}

// The details lack "Name" and hold a null "Type", and both still get their row with one empty
// text. "Extra" is not among the six and is dropped, "N/A" is shown as it stands, and the
// description alone is an html row that keeps its markup.
TEST(LookupDetailsTest, ARegisterShowsItsSixRowsInFixedOrderWhateverTheMapsOrder) {
    const ValueMap details{
        {"Status", Value("Granted")},    {"Extra", Value("not shown")},
        {"Sub Type", Value("Land use")}, {"Type", Value()},
        {"Group", Value("N/A")},         {"Description", Value("<b>Consent</b> for works")}};
    const std::vector<Row> expected{
        {Kind::text, "Name:", {""}},
        {Kind::html, "Description:", {"<b>Consent</b> for works"}},
        {Kind::text, "Group:", {"N/A"}},
        // A record without a type: the empty text.
        {Kind::text, "Type:", {""}},
        {Kind::text, "Sub Type:", {"Land use"}},
        {Kind::text, "Status:", {"Granted"}},
    };
    EXPECT_EQ(LocalLookupService::detailsRows(LookupType::registerRecord, details), expected);
}

// The rows follow the order in which the details were written: the contact's Name comes before its
// Category, so nothing is sorted by key.
TEST(LookupDetailsTest, OtherTypesShowOneRowPerKeyAndAPlanComponentItsTypeOnlyInTheTitle) {
    const ValueMap plan{{"Code", Value("R1")},
                        {"Type", Value("Rule")},
                        {"Name", Value("Setback")},
                        {"Source", Value("N/A")}};
    EXPECT_EQ(LocalLookupService::detailsRows(LookupType::planComponent, plan),
              (std::vector<Row>{{Kind::text, "Code:", {"R1"}},
                                {Kind::text, "Name:", {"Setback"}},
                                {Kind::text, "Source:", {"N/A"}}}));

    const ValueMap contact{{"Name", Value("Aroha")},
                           {"Category", Value("N/A")},
                           {"Email", Value(ValueList{})},
                           {"Phone", Value(ValueList{Value("021"), Value("09")})}};
    // The two list keys give rows of their own kinds. An empty Email list still gives a row, with
    // no values in it, and the Phone list gives one value for each number.
    EXPECT_EQ(LocalLookupService::detailsRows(LookupType::contact, contact),
              (std::vector<Row>{{Kind::text, "Name:", {"Aroha"}},
                                {Kind::text, "Category:", {"N/A"}},
                                {Kind::emailList, "Email:", {}},
                                {Kind::phoneList, "Phone:", {"021", "09"}}}));

    // The "Type" of any other kind is a row like the rest; values of the wrong kind are empty.
    const ValueMap species{{"Type", Value("Tree")}, {"Phone", Value("021")}, {"Count", Value(3)}};
    // The key picks the kind of row, and the value has to fit it. "Phone" holding a plain text
    // becomes a phone row without values, and "Count" holding the number 3 becomes a text row with
    // one empty text.
    EXPECT_EQ(LocalLookupService::detailsRows(LookupType::species, species),
              (std::vector<Row>{{Kind::text, "Type:", {"Tree"}},
                                {Kind::phoneList, "Phone:", {}},
                                {Kind::text, "Count:", {""}}}));
}

}  // namespace local_lookup_service_cases

}  // namespace tarnwell::testing
