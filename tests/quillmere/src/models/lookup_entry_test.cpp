/*
 * Checks lookup entries and their contact and plan component kinds: equality by id, reading from
 * maps, texts and arrays, ordered sets, and the order in which plan components are listed. In
 * memory a set keeps each entry's own kind, but the stored text holds only the base fields, so
 * what is read back is a plain entry. Equality by id is what lets the two still compare equal.
 */
#include "quillmere/src/models/lookup_entry.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <typeinfo>

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/models/contact_lookup_entry.h"
#include "quillmere/src/models/lookup_entry_set.h"
#include "quillmere/src/models/plan_component_lookup_entry.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "support/printers.h"

namespace quillmere {
namespace {

// A comparison promises only the sign of its result, so it is reduced to -1, 0 or 1 before being
// checked against a table.
int signOf(int value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

TEST(LookupEntryTest, EqualByIdWhateverTheKind) {
    const Value seven = Value::of(LookupEntry(7, "Kauri", "a"));
    EXPECT_EQ(seven, Value::of(LookupEntry(7, "Rimu", "b", ValueMap{{"x", 1}})));
    EXPECT_EQ(seven, Value::of(ContactLookupEntry(7, "Ada", "", "Owner")));
    // Asked the other way round too, since equality between a base and a derived kind must not
    // depend on which side comes first.
    EXPECT_EQ(Value::of(ContactLookupEntry(7, "Ada", "", "Owner")), seven);
    EXPECT_NE(seven, Value::of(LookupEntry(8, "Kauri", "a")));
    const QSet<LookupEntry> set{LookupEntry(7, "a", ""), LookupEntry(7, "b", "")};
    // Needs the hash to go by id as well, because equal entries with different hashes could both
    // stay in the set.
    EXPECT_EQ(set.size(), 1);
}

TEST(LookupEntryTest, AContactStoredWithAnAnswerComesBackAsAPlainEntry) {
    const ValueMap details{{"Name", "Ada Lovelace"},
                           {"Category", "N/A"},
                           {"Email", ValueList{"ada@example.org"}},
                           {"Phone", ValueList{"021 555", "09 555"}}};
    const ContactLookupEntry contact(42, "Ada Lovelace", "021 555", "", details);
    const LookupEntry read = LookupEntry::fromJson(contact.toJson());
    EXPECT_EQ(typeid(read), typeid(LookupEntry));
    EXPECT_EQ(read.id(), 42);
    EXPECT_EQ(read.name(), "Ada Lovelace");
    // The phone number given to the contact is what a plain entry reads as its summary.
    EXPECT_EQ(read.summary(), "021 555");
    EXPECT_EQ(read.details(), details);
}

TEST(LookupEntryTest, ReadsMapsAndTexts) {
    // Only the id is required; a missing name becomes empty text and missing details an empty map.
    const LookupEntry bare = LookupEntry::fromMap({{"id", 3}});
    EXPECT_EQ(bare.name(), "");
    EXPECT_EQ(bare.details(), ValueMap());
    // A name that reads like a time is the name that was stored.
    EXPECT_EQ(LookupEntry::fromJson(R"({"id":1,"name":"12:30","summary":"2024-03-05"})").name(),
              "12:30");
    // A text that is a whole number is taken as an id, and the same text fills the name and the
    // summary.
    const LookupEntry fromText = LookupEntry::fromString("42");
    EXPECT_EQ(fromText.id(), 42);
    EXPECT_EQ(fromText.name(), "42");
    EXPECT_EQ(fromText.summary(), "42");
    // The id must be present and a real integer: neither the text "7" nor the double 7.0 is
    // converted. Details may be missing, but if present they must be a map.
    for (const ValueMap& map : {ValueMap{}, ValueMap{{"id", "7"}}, ValueMap{{"id", 7.0}},
                                ValueMap{{"id", 7}, {"details", "none"}}}) {
        EXPECT_THROW(LookupEntry::fromMap(map), TypeError);
    }
    EXPECT_THROW(LookupEntry::fromString("Kauri"), TypeError);
}

TEST(LookupEntryTest, SetsKeepKindsAndOrderButStoreBaseFields) {
    LookupEntrySet set;
    EXPECT_TRUE(set.add(PlanComponentLookupEntry(2, "Rules", "", true, "R1")));
    EXPECT_TRUE(set.add(LookupEntry(1, "Kauri", "")));
    // Id 2 is taken, so the newcomer is refused and the first entry keeps its place and its name.
    EXPECT_FALSE(set.add(LookupEntry(2, "Again", "")));
    // The code shows in the display name, so the set holds the derived object and not a copy cut
    // down to the base.
    EXPECT_EQ((*set.begin())->displayName(), "R1 Rules");
    const QString json = LookupEntry::setToJson(set);
    EXPECT_EQ(json, R"([{"id":2,"name":"Rules","summary":"","details":null},)"
                    R"({"id":1,"name":"Kauri","summary":"","details":null}])");
    const std::optional<LookupEntrySet> read = LookupEntry::setFromJson(json);
    ASSERT_TRUE(read);
    // The component with code R1 came back as a plain entry, and the sets are still equal because
    // the ids are.
    EXPECT_EQ(Value::of(*read), Value::of(set));
    // Text that holds no array gives no set, while a bad element inside an array throws.
    EXPECT_FALSE(LookupEntry::setFromJson("{}"));
    // The server sends a set back as the entries' ids; any other element is refused.
    const std::optional<LookupEntrySet> ids = LookupEntry::setFromJson("[1,7]");
    ASSERT_TRUE(ids);
    EXPECT_EQ(LookupEntry::setToJson(*ids), R"([{"id":1,"name":"1","summary":"1","details":null},)"
                                            R"({"id":7,"name":"7","summary":"7","details":null}])");
    EXPECT_TRUE((*ids->begin())->isIdOnly());
    // A quoted number is refused here, although fromString takes the text 42 as an id.
    for (const char* text : {R"(["1"])", "[1.5]", "[true]", "[[1]]"}) {
        EXPECT_THROW(LookupEntry::setFromJson(QString::fromUtf8(text)), TypeError) << text;
    }
}

TEST(LookupEntryTest, TextForms) {
    EXPECT_EQ(LookupEntry(7, "Kauri", "Agathis").toString(),
              "{id: 7, name: Kauri, summary: Agathis}");
    EXPECT_EQ(ContactLookupEntry(1, "Ada", "021", "Owner").toString(),
              "ContactLookup{id: 1, name: Ada, category: Owner summary: 021}");
    EXPECT_EQ(LookupEntry(7, "Kauri", "").displayName(), "Kauri");
}

TEST(PlanComponentLookupEntryTest, NaturalOrder) {
    // Runs of digits compare as numbers, so item9 comes before item10. Equal numbers fall back to
    // fewer leading zeros first, which puts a1 before a01. The pair starting with x has numbers
    // too large for 64 bits, so converting them to integers would not work. Case counts: B comes
    // before a.
    const struct {
        const char* left;
        const char* right;
        int expected;
    } cases[] = {
        {"item9", "item10", -1}, {"a1", "a01", -1},
        {"a01", "a2", -1},       {"a01", "a01", 0},
        {"b2", "b10", -1},       {"b", "b1", -1},
        {"1b", "1a", 1},         {"x99999999999999999999", "x100000000000000000000", -1},
        {"", "a", -1},           {"a", "B", 1},
    };
    for (const auto& c : cases) {
        const QString left = QString::fromUtf8(c.left);
        const QString right = QString::fromUtf8(c.right);
        EXPECT_EQ(signOf(PlanComponentLookupEntry::naturalCompare(left, right)), c.expected)
            << c.left << " vs " << c.right;
        // Swapping the sides must flip the sign, or a sort that uses this comparison would have no
        // defined result.
        EXPECT_EQ(signOf(PlanComponentLookupEntry::naturalCompare(right, left)), -c.expected)
            << c.right << " vs " << c.left;
    }
}

TEST(PlanComponentLookupEntryTest, SortsTopLevelFirstThenByCodeThenByName) {
    std::vector<PlanComponentLookupEntry> components{
        {1, "zone", "", false, "b10"},  {2, "Beta", "", false, "B2"},
        {3, "alpha", "", false, "b2"},  {4, "top", "", true, "Z9"},
        {5, "Alpha2", "", false, "b2"},
    };
    std::ranges::sort(components, [](const auto& a, const auto& b) { return a.compareTo(b) < 0; });
    std::vector<qint64> ids;
    for (const auto& component : components) {
        ids.push_back(component.id());
    }
    // Id 4 leads because it is top level, in spite of its code Z9. The codes b2 and B2 count as
    // the same, so alpha, Alpha2 and Beta follow by name, also without regard to case. Code b10
    // comes last because 10 is greater than 2.
    EXPECT_EQ(ids, (std::vector<qint64>{4, 3, 5, 2, 1}));
}

}  // namespace
}  // namespace quillmere
