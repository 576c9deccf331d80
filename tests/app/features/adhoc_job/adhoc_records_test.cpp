// The adhoc form records of the dataset and the adhoc data a job keeps.
#include <gtest/gtest.h>

#include "core/error/json_type_error.h"
#include "features/adhoc_job/domain/models/adhoc_associated_data.h"
#include "features/adhoc_job/domain/models/adhoc_form_model.h"

namespace tarnwell::testing {

namespace {

// Comparing the dumped text, not the parsed value, pins the key order too: formkey, formId,
// entityTypes, and entityType before entityId inside an entry.
TEST(AdhocRecordsTest, AdhocDataRoundTripsInItsKeyOrder) {
    const AdhocAssociatedData property{
        QStringLiteral("site-visit"), 12, {{QStringLiteral("Property"), 4051}}};
    const Json written = property.toJson();
    EXPECT_EQ(
        written.dump(),
        R"({"formkey":"site-visit","formId":12,"entityTypes":[{"entityType":"Property","entityId":4051}]})");
    EXPECT_EQ(AdhocAssociatedData::fromJson(Json::parse(written.dump())), property);

    // A null QString and an id of 0 are written as "" and 0, neither dropped nor turned into null.
    // The read gives an equal record because Qt's == does not tell a null string from an empty
    // one.
    const AdhocAssociatedData fromMap{QStringLiteral("k"), 3, {{QString(), 0}}};
    EXPECT_EQ(fromMap.toJson()["entityTypes"][0].dump(), R"({"entityType":"","entityId":0})");
    EXPECT_EQ(AdhocAssociatedData::fromJson(fromMap.toJson()), fromMap);
}

TEST(AdhocRecordsTest, AdhocDataOfAnotherFormFailsTheRead) {
    // Each text breaks one thing: three leave out a key, three give a key the wrong type, three
    // have a bad list entry, and the last is an array where the object belongs. A null entityType
    // fails here, although an empty one is accepted above.
    const char* texts[] = {
        R"({"formId":1,"entityTypes":[]})",
        R"({"formkey":"k","entityTypes":[]})",
        R"({"formkey":"k","formId":1})",
        R"({"formkey":1,"formId":1,"entityTypes":[]})",
        R"({"formkey":"k","formId":"1","entityTypes":[]})",
        R"({"formkey":"k","formId":1,"entityTypes":{}})",
        R"({"formkey":"k","formId":1,"entityTypes":["Property"]})",
        R"({"formkey":"k","formId":1,"entityTypes":[{"entityType":"Property"}]})",
        R"({"formkey":"k","formId":1,"entityTypes":[{"entityType":null,"entityId":1}]})",
        R"([])",
    };
    for (const char* text : texts) {
        // Just JsonTypeError satisfies this; another kind of exception, or a read that succeeds,
        // fails the test and prints the text concerned.
        EXPECT_THROW(AdhocAssociatedData::fromJson(Json::parse(text)), JsonTypeError) << text;
    }
}

TEST(AdhocRecordsTest, FormRecordsNeedAllSixKeys) {
    // The id is written as 12.0 on purpose: a whole number in floating-point form must still read
    // as the integer 12.
    const Json record = Json::parse(R"({"id": 12.0, "name": "Site visit", "adhocFormKey": "site",
        "orvaleDefinition": "{}", "version": 3, "isAdhocJobForm": false})");
    const AdhocFormModel model = AdhocFormModel::fromJson(record);
    EXPECT_EQ(model, (AdhocFormModel{12, QStringLiteral("Site visit"), QStringLiteral("site"),
                                     QStringLiteral("{}"), 3, false}));
    // The text form leaves out isAdhocJobForm, so the comparison above is what covers that flag.
    EXPECT_EQ(model.toString(), QStringLiteral("AdhocFormModel{id: 12, name: Site visit, "
                                               "adhocFormKey: site, orvaleDefinition: {}, "
                                               "version: 3}"));
    // Every round starts from fresh copies of the good record, so one key at a time is at fault.
    // An empty array serves as the wrong value for all six because none of them is a list, be it
    // number, text or flag.
    for (const char* key :
         {"id", "name", "adhocFormKey", "orvaleDefinition", "version", "isAdhocJobForm"}) {
        Json missing = record;
        missing.erase(key);
        EXPECT_THROW(AdhocFormModel::fromJson(missing), JsonTypeError) << key;
        Json wrong = record;
        wrong[key] = Json::array();
        EXPECT_THROW(AdhocFormModel::fromJson(wrong), JsonTypeError) << key;
    }
}

}  // namespace

}  // namespace tarnwell::testing
