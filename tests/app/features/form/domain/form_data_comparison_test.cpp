// The comparison that decides whether a job's forms changed since their last save.
#include "features/form/domain/form_data_comparison.h"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

TEST(FormDataComparisonTest, AnswersDifferByKindValueOrderOfListsAndTopLevelValueKeysOnly) {
    struct Case {
        const char* current;
        const char* stored;
        bool differs;
    };
    const std::vector<Case> cases{
        {R"({"a": 1})", R"({"a": 1})", false},
        {R"({"a": 1})", R"({"a": 1.0})", true},
        {R"({"a": "1"})", R"({"a": 1})", true},
        {R"({"a": true})", R"({"a": 1})", true},
        {R"({"a": [1, 2]})", R"({"a": [2, 1]})", true},
        {R"({"a": [1, 2]})", R"({"a": [1, 2, 3]})", true},
        {R"({"a": {"x": 1, "y": 2}})", R"({"a": {"y": 2, "x": 1}})", false},
        {R"({"a": 1, "b": 2})", R"({"b": 2, "a": 1})", false},
        {R"({"a": null})", R"({})", true},
        {R"({})", R"({"a": null})", true},
        {R"({"a": null})", R"({"a": null})", false},
        {R"({"a": null})", R"({"a": 0})", true},
        {R"({"a": 1})", R"({"b": 1})", true},
        {R"({"a": 1, "b": 2})", R"({"a": 1})", true},
        // Engine bookkeeping at the top level takes no part ...
        {R"({"a": 1, "Form~!Completed": true})", R"({"a": 1, "Form~!Completed": false})", false},
        {R"({"Form~!Completed": true, "site~!error": "x"})", "{}", false},
        // ... but inside a value it is part of the answer.
        {R"({"a": {"x~!error": 1}})", R"({"a": {}})", true},
        {R"({"r": [{"x~y": 1}]})", R"({"r": [{"x~y": 2}]})", true},
        // Nested lists and maps, compared all the way down.
        {R"({"r": [{"x": [1, {"y": 2, "z": 3}]}]})", R"({"r": [{"x": [1, {"z": 3, "y": 2}]}]})",
         false},
        {R"({"r": [{"x": [1, {"y": 2}]}]})", R"({"r": [{"x": [1, {"y": 2.5}]}]})", true},
        // Dates and times revived on both sides compare by what they name.
        {R"({"d": "2024-03-01T10:00:00.000"})", R"({"d": "2024-03-01T10:00:00.000"})", false},
        {R"({"d": "2024-03-01T10:00:00.000"})", R"({"d": "2024-03-02T10:00:00.000"})", true},
        {R"({"t": "9:05"})", R"({"t": "09:5"})", false},
        {R"({"t": "9:05"})", R"({"t": "9:06"})", true},
        {R"({"r": [{"t": "7:30"}]})", R"({"r": [{"t": "07:30"}]})", false},
        // Stored text that is empty or no JSON counts as no answers.
        {R"({})", "", false},
        {R"({})", "not json", false},
        {R"({"Form~!Completed": true})", "", false},
        {R"({"a": 1})", "", true},
        {"", R"({"a": 1})", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formDataDiffers(QString::fromUtf8(c.current), QString::fromUtf8(c.stored)),
                  c.differs)
            << c.current << " against " << c.stored;
    }
}

}  // namespace
}  // namespace tarnwell
