#include <gtest/gtest.h>

#include "quillmere/src/core/value.h"
#include "quillmere/src/element_widgets/form/dynamic_form_builder.h"
#include "support/printers.h"

namespace quillmere {
namespace {

// A store as a form leaves it: an engine object, a form handle, a shown answer with its error,
// a hidden answer, an answer inside a container that is shown again, a repeater's state, the
// completion flag and the last validation.
ValueMap storeOfFilledForm() {
    return ValueMap{
        {"~#jobId", "job-1"},        {"form~#key", "handle"},     {"name", "Ada"},
        {"name~!error", "Required"}, {"secret", "hidden answer"}, {"secret~!visible", false},
        {"section~!visible", true},  {"section", "shown again"},  {"rows^!count", 2},
        {"Form~!Completed", true},   {"form_validation", false},
    };
}

struct FinalDataCase {
    const char* name;
    bool valid;
    QStringList keys;
};

class DynamicFormFinalDataTest : public ::testing::TestWithParam<FinalDataCase> {};

TEST_P(DynamicFormFinalDataTest, KeepsTheEntriesTheFormGivesToStore) {
    const ValueMap data = DynamicFormBuilder::finalData(storeOfFilledForm(), GetParam().valid);
    EXPECT_EQ(data.keys(), GetParam().keys);
    for (const QString& key : data.keys()) {
        EXPECT_EQ(data.value(key), storeOfFilledForm().value(key)) << key.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DynamicFormFinalDataTest,
    ::testing::Values(FinalDataCase{"ValidFormKeepsOnlyShownAnswersAndStateKeys",
                                    true,
                                    {"name", "section", "rows^!count", "form_validation"}},
                      FinalDataCase{
                          "InvalidFormKeepsEverythingButEngineObjects",
                          false,
                          {"name", "name~!error", "secret", "secret~!visible", "section~!visible",
                           "section", "rows^!count", "Form~!Completed", "form_validation"}}),
    [](const ::testing::TestParamInfo<FinalDataCase>& info) {
        return std::string(info.param.name);
    });

TEST(DynamicFormFinalDataEdgeTest, AnEmptyStoreGivesNoData) {
    EXPECT_TRUE(DynamicFormBuilder::finalData(ValueMap(), true).isEmpty());
    EXPECT_TRUE(DynamicFormBuilder::finalData(ValueMap(), false).isEmpty());
}

}  // namespace
}  // namespace quillmere
