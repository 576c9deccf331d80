/*
 * Checks how the place of a field inside nested repeaters becomes a text key, and how the registry
 * relies on that text afterwards. An ancestry of repeater numbers plus an id gives the key and the
 * prefix; deleting an instance then goes by prefix, and the separators inside a key decide what
 * kind of entry it is. The fields here are addresses only, and deriving a new address leaves the
 * old one as it was.
 */
#include <gtest/gtest.h>

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/registry/registry_field.h"
#include "quillmere/src/registry/repeater_internals.h"
#include "quillmere/src/registry/separators.h"
#include "support/printers.h"
#include "support/registry_fixture.h"

namespace quillmere {
namespace {

using testing::deliverEvents;

class RegistryKeysTest : public testing::RegistryFixture {};

TEST_F(RegistryKeysTest, SpellsFieldKeysAndPrefixes) {
    const RepeaterAncestry nested{{"outer", 1}, {"inner", 0}};
    const struct {
        RepeaterAncestry parents;
        const char* id;
        const char* fieldId;
        const char* prefix;
    } cases[] = {
        {{}, "q1", "q1", ""},
        {nested, "q1", "outer[1].inner[0].q1", "outer[1].inner[0]."},
        // A field of the repeater itself leaves its own entry and those after it out.
        {nested, "inner", "outer[1].inner", "outer[1].inner[0]."},
        {nested, "outer", "outer", "outer[1].inner[0]."},
        {{{"rep", 12}}, "q", "rep[12].q", "rep[12]."},
    };
    // For the id "inner", the key stops before the ancestry's own "inner" entry and gives
    // "outer[1].inner", while the prefix still spells the full ancestry.
    for (const auto& each : cases) {
        const RegistryField field(each.id, *registry, each.parents);
        EXPECT_EQ(field.fieldId(), each.fieldId) << each.fieldId;
        EXPECT_EQ(field.prefix(), each.prefix) << each.fieldId;
    }
    // An empty ancestry gives no value, which is distinct from an empty text.
    EXPECT_EQ(RepeaterAncestry().generateAncestors(), std::nullopt);
}

TEST_F(RegistryKeysTest, FormatsRepeaterSegments) {
    EXPECT_EQ(RepeaterInternals::namingFormat("rep", 12), "rep[12].");
    EXPECT_EQ(RepeaterInternals::objectFormat("a."), "a.");
    EXPECT_EQ(RepeaterInternals::objectFormat(""), "");
    // The closing dot is added just where it is missing, and an empty text stays empty so that a
    // top-level key gets no leading dot.
    EXPECT_EQ(RepeaterInternals::objectFormat("a"), "a.");
    EXPECT_EQ(RepeaterInternals::objectFormat("a", "b"), "ab.");
}

TEST_F(RegistryKeysTest, AnInstanceAddressExtendsACopyOfTheAncestry) {
    const RegistryField repeater("rep", *registry, {{"outer", 1}});
    const RegistryField instance = repeater.forIndex(2).copyWith(QString("instance"));
    EXPECT_EQ(instance.fieldId(), "outer[1].rep[2].instance");
    EXPECT_EQ(repeater.fieldId(), "outer[1].rep");
    // A second index replaces the first, giving rep[5] and not rep[2].rep[5].
    EXPECT_EQ(repeater.forIndex(2).forIndex(5).prefix(), "outer[1].rep[5].");
    EXPECT_EQ(repeater.instance(3), (RepeaterInstance{"rep", 3}));
}

TEST_F(RegistryKeysTest, FieldsAreEqualByAncestryAndIdInAnyOrder) {
    auto other = OvJsonWidgetRegistry::custom();
    // Neither the registry a field points to nor the order of its ancestors counts for equality.
    EXPECT_EQ(RegistryField("q", *registry, {{"a", 1}, {"b", 2}}),
              RegistryField("q", *other, {{"b", 2}, {"a", 1}}));
    EXPECT_FALSE(RegistryField("q", *registry, {{"a", 1}}) == RegistryField("q", *registry));
    EXPECT_FALSE(RegistryField("q", *registry) == RegistryField("p", *registry));
}

TEST_F(RegistryKeysTest, FieldsRoundTripThroughTheirMapForm) {
    const RegistryField field("q", *registry, {{"outer", 1}, {"rep", 0}});
    EXPECT_EQ(field.toJson(), R"({"parents":{"outer":1,"rep":0},"id":"q"})");
    const RegistryField read = RegistryField::fromMap(field.toMap(), *registry);
    EXPECT_EQ(read, field);
    // Equality ignores ancestor order, so the key is compared too: it would show a map form that
    // lost the order.
    EXPECT_EQ(read.fieldId(), "outer[1].rep[0].q");

    // An index of 1.0 is refused although it is a whole number, because it is stored as a decimal.
    const ValueMap decimalIndex{{"parents", ValueMap{{"rep", 1.0}}}, {"id", "q"}};
    EXPECT_THROW(RegistryField::fromMap(decimalIndex, *registry), TypeError);
}

TEST_F(RegistryKeysTest, DeletingAnInstanceRemovesOnlyItsValues) {
    const RegistryField repeater("rep", *registry, {{"outer", 1}});
    // The key with rep[20] starts with the same characters as rep[2 and would be lost if the
    // prefix ended before the closing bracket.
    for (const char* key :
         {"outer[1].rep[2].q", "outer[1].rep[2].inner[0].q~!error", "outer[1].rep[20].q",
          "outer[1].other", "outer[1].rep^!repeaterState", "outer[0].rep[2].q"}) {
        registry->setValue(key, 1);
    }
    repeater.deleteIndex(2);
    EXPECT_EQ(registry->values().keys(),
              (QStringList{"outer[1].rep[20].q", "outer[1].other", "outer[1].rep^!repeaterState",
                           "outer[0].rep[2].q"}));
    EXPECT_EQ(repeater.fieldId(), "outer[1].rep");
}

TEST_F(RegistryKeysTest, TellsEntriesByTheirSeparators) {
    const struct {
        const char* key;
        bool value;
        bool finalValue;
        const char* withoutError;
    } cases[] = {
        {"q1", true, true, "q1"},
        {"rep[0].q1", true, true, "rep[0].q1"},
        {"rep^!repeaterState", true, false, "rep^!repeaterState"},
        {"rep^!repeaterIndexes", true, false, "rep^!repeaterIndexes"},
        {"q1~!error", false, false, "q1"},
        {"q1~!visible", false, false, "q1~!visible"},
        {"~#jobId", false, false, "~#jobId"},
        {"Form~!Completed", false, false, "Form~!Completed"},
        {"form_validation", true, true, "form_validation"},
    };
    // Entries with ^! count as values but not as final ones, and of the ~! endings here
    // dropWorkingProperty strips just ~!error.
    for (const auto& each : cases) {
        EXPECT_EQ(Separators::isValueEntry(each.key), each.value) << each.key;
        EXPECT_EQ(Separators::isFinalValueEntry(each.key), each.finalValue) << each.key;
        EXPECT_EQ(Separators::dropWorkingProperty(each.key), each.withoutError) << each.key;
    }
}

}  // namespace
}  // namespace quillmere
