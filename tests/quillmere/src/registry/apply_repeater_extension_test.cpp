/*
 * Checks how the data of an element inside a repeater becomes the data of one instance, by putting
 * a prefix such as "rep[2]." in place of the repeater reference. Element data is read from JSON
 * through the fixture's registry, then passed to the extension's static functions. The tests
 * follow the prefix through arguments, listen variables and the builder, and also cover how child
 * elements are found.
 */
#include "quillmere/src/registry/apply_repeater_extension.h"

#include <gtest/gtest.h>

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/registry/unknown_element_builder.h"
#include "support/printers.h"
#include "support/registry_fixture.h"

namespace quillmere {
namespace {

class ApplyRepeaterExtensionTest : public testing::RegistryFixture {
protected:
    // The ordered JSON type keeps members in the order they are written.
    std::shared_ptr<ElementData> read(const char* json) {
        return ElementData::read(Value::fromJson(nlohmann::ordered_json::parse(json)), registry);
    }
};

TEST_F(ApplyRepeaterExtensionTest, RewritesTopLevelTextArgumentsForAnInstance) {
    // The prefix ends in a dot because it replaces "repeater." whole: "repeater.height" becomes
    // "rep[2].height". A dollar sign directly before the word is dropped with it.
    const QString prefix = "rep[2].";
    // Holds a repeater reference one level down, to show that only texts at the top level are
    // rewritten.
    const ValueMap nested{{"caption", "repeater.height"}};
    const struct {
        const char* name;
        Value arg;
        Value expected;
    } cases[] = {
        {"expression", "${repeater.height * 2}", "${rep[2].height * 2}"},
        {"dollar form", "${$repeater.height * 2}", "${rep[2].height * 2}"},
        {"plain text", "height", "height"},
        {"number", 5, 5},
        {"nested map stays", nested, nested},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ApplyRepeaterExtension::applyPrefix(each.arg, prefix), each.expected)
            << each.name;
    }
}

TEST_F(ApplyRepeaterExtensionTest, AppliesARepeaterToArgumentsAndListenVariables) {
    auto data = read(R"({"type": "text_question", "id": "q",
                         "args": {"caption": "$repeater.name", "n": 3},
                         "listen": ["repeater.height", "total"]})");
    // Shared pointers compare by address, so an empty prefix must hand back the very same object,
    // not an equal one.
    EXPECT_EQ(ApplyRepeaterExtension::applyRepeater(data, ""), data);

    auto instance = ApplyRepeaterExtension::applyRepeater(data, "outer[0].rep[2].");
    EXPECT_NE(instance, data);
    EXPECT_EQ(instance->id(), "q");
    EXPECT_EQ(instance->args(), (ValueMap{{"caption", "outer[0].rep[2].name"}, {"n", 3}}));
    // Only the name that refers to the repeater is rewritten; "total" passes through as it is.
    EXPECT_EQ(QStringList(instance->listenVariables().begin(), instance->listenVariables().end()),
              (QStringList{"outer[0].rep[2].height", "total"}));
    // The rewritten names join the original's own listen variables.
    EXPECT_EQ(QStringList(data->listenVariables().begin(), data->listenVariables().end()),
              (QStringList{"repeater.height", "total", "outer[0].rep[2].height"}));
}

TEST_F(ApplyRepeaterExtensionTest, ReadsChildrenFromChildrenOrChild) {
    // When both arguments are present, "children" wins and the slider under "child" is ignored. A
    // lone child is given as a list of one.
    const struct {
        const char* name;
        const char* json;
        std::optional<QStringList> types;
    } cases[] = {
        {"children",
         R"({"type": "section", "args": {"children": [{"type": "boolean"}, {"type": "x"}],
                                         "child": {"type": "slider"}}})",
         QStringList{"boolean", "x"}},
        {"one child", R"({"type": "section", "args": {"child": {"type": "slider"}}})",
         QStringList{"slider"}},
        {"none", R"({"type": "section"})", std::nullopt},
    };
    for (const auto& each : cases) {
        const auto children = ApplyRepeaterExtension::children(*read(each.json));
        // Stays without a value when there are no children at all, which keeps that case distinct
        // from an empty list.
        std::optional<QStringList> types;
        if (children) {
            types.emplace();
            for (const auto& child : *children) {
                types->push_back(child->type());
            }
        }
        EXPECT_EQ(types, each.types) << each.name;
    }
    // A child map without a type throws instead of being skipped.
    EXPECT_THROW(ApplyRepeaterExtension::children(
                     *read(R"({"type": "section", "args": {"child": {"id": "untyped"}}})")),
                 TypeError);
}

TEST_F(ApplyRepeaterExtensionTest, RecreatesDataWhoseBuilderHoldsTheProcessedArguments) {
    auto data = read(R"({"type": "text_question", "id": "q", "args": {"caption": "repeater.c"},
                         "listen": ["a"]})");
    auto recreated = ApplyRepeaterExtension::recreate(*data, std::nullopt, QString("rep[1]."));
    EXPECT_EQ(recreated->id(), "q");
    // The recreated data keeps "repeater.c" unprocessed; only the builder's arguments, checked
    // below, carry "rep[1].c". Keeping the raw form lets the data be processed again with another
    // prefix.
    EXPECT_EQ(recreated->args(), data->args());
    EXPECT_EQ(QStringList(recreated->listenVariables().begin(), recreated->listenVariables().end()),
              QStringList{"a"});
    const auto builder = recreated->builder();
    const auto* made = dynamic_cast<const DynamicWidgetBuilder*>(builder.get());
    // Stops the test here when the builder is of another kind, as the next line would dereference
    // null.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->args(), (ValueMap{{"caption", "rep[1].c"}}));
}

}  // namespace
}  // namespace quillmere
