/*
 * Checks the property models behind the container elements without building a widget. JSON text is
 * turned into an argument map, a builder's factory makes a model from it, and the model's getters
 * and its toJson() output are compared with what that kind should accept, ignore or fill in. The
 * group-like kinds share one table, because their models can all be read as a LayoutGroupProperty;
 * the container and the accordion's index have tests of their own.
 */
#include <gtest/gtest.h>

#include "quillmere/src/element_widgets/accordion/accordion_builder.h"
#include "quillmere/src/element_widgets/accordion/accordion_child_builder.h"
#include "quillmere/src/element_widgets/container_element/container_element_builder.h"
#include "quillmere/src/element_widgets/layout_group/layout_group_builder.h"
#include "quillmere/src/element_widgets/section/section_builder.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {
namespace {

// The map is dereferenced without a check, so the text must hold a JSON object; "{}" is the
// smallest that works. Returning it by value keeps it independent of the temporary result it is
// read from.
ValueMap containerArgsOf(const QString& json) {
    return *Serialiser::deSerialize(json, false)->asMap();
}

template <typename Builder>
std::shared_ptr<const LayoutGroupProperty> groupModel(const QString& json) {
    // The cast gives null if a builder makes a model that is not a LayoutGroupProperty, which the
    // table test catches before it reads anything.
    return std::dynamic_pointer_cast<const LayoutGroupProperty>(
        Builder::makeFactory()->produceModel(containerArgsOf(json)));
}

struct KindCase {
    const char* kind;
    std::function<std::shared_ptr<const LayoutGroupProperty>(const QString&)> make;
    QString typeName;
    // The value expected when the JSON says false. Sections and accordion children ignore the key
    // and stay open, so theirs is true.
    bool startExpanded;
};

TEST(ContainerPropertiesTest, EachKindTakesItsKeysAndFixesTheRest) {
    const QString written = QStringLiteral(
        R"({"title": "Roof", "isCollapsible": false, "startExpanded": false,
            "upperPadding": 40, "requiredIf": true})");
    const std::vector<KindCase> kinds = {
        {"layout group", groupModel<LayoutGroupBuilder>, "layout_group", false},
        {"section", groupModel<SectionBuilder>, "section", true},
        {"accordion", groupModel<AccordionBuilder>, "accordion", false},
        {"accordion child", groupModel<AccordionChildBuilder>, "accordion_child", true},
    };
    for (const KindCase& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        const std::shared_ptr<const LayoutGroupProperty> model = kind.make(written);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->typeName(), kind.typeName);
        EXPECT_EQ(model->title(), "Roof");
        EXPECT_FALSE(model->isCollapsible());
        EXPECT_EQ(model->startExpanded(), kind.startExpanded);
        // The written 40 is dropped: none of these four kinds takes an upper padding from its
        // definition.
        EXPECT_DOUBLE_EQ(model->upperPadding(), 0.0);
        EXPECT_TRUE(model->requiredIf());

        const std::shared_ptr<const LayoutGroupProperty> defaults = kind.make("{}");
        // A missing title stays unset in the model and is left out of the JSON. The default title
        // a group shows comes in later, so that "no title" and "an empty title" remain different.
        EXPECT_EQ(defaults->title(), std::nullopt);
        EXPECT_TRUE(defaults->isCollapsible());
        EXPECT_FALSE(defaults->toJson().contains(QStringLiteral("title")));
    }
}

// Unlike the group kinds, a container does take upperPadding: 16 when nothing is given, 8 when the
// definition says so.
TEST(ContainerPropertiesTest, AContainerTakesItsUpperPaddingAndCarriesTheFormElementsName) {
    const auto model = std::dynamic_pointer_cast<const ContainerElementProperty>(
        ContainerElementBuilder::makeFactory()->produceModel(containerArgsOf("{}")));
    ASSERT_NE(model, nullptr);
    EXPECT_DOUBLE_EQ(model->upperPadding(), 16.0);
    EXPECT_FALSE(model->requiredIf());
    EXPECT_FALSE(model->preferredSizeWidget());
    EXPECT_EQ(model->typeName(), "form_element");
    const auto padded = std::dynamic_pointer_cast<const ContainerElementProperty>(
        ContainerElementBuilder::makeFactory()->produceModel(
            containerArgsOf(R"({"upperPadding": 8})")));
    EXPECT_DOUBLE_EQ(padded->upperPadding(), 8.0);
    EXPECT_EQ(padded->toJson().value(QStringLiteral("requiredIf")), Value(false));
}

// The value -1 stands for no panel, since 0 is already the first one. A given index is written
// back as a 64-bit integer, which is the type the comparison needs.
TEST(ContainerPropertiesTest, TheAccordionRecordsNoPanelByDefaultAndWritesItsIndex) {
    const auto model = std::dynamic_pointer_cast<const AccordionProperty>(
        AccordionBuilder::makeFactory()->produceModel(containerArgsOf("{}")));
    EXPECT_EQ(model->expandedIndex(), -1);
    const auto second = std::dynamic_pointer_cast<const AccordionProperty>(
        AccordionBuilder::makeFactory()->produceModel(containerArgsOf(R"({"expandedIndex": 1})")));
    EXPECT_EQ(second->toJson().value(QStringLiteral("expandedIndex")), Value(qint64(1)));
}

}  // namespace
}  // namespace quillmere
