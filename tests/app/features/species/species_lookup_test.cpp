/*
 * Fills the species, name, family and kingdom tables for two ERP instances and checks what
 * lookupSpecies offers for a typed text: which names, in what order, with which details. The
 * static helpers insert rows, lookup() searches as instance 7 and namesOf() reduces the entries to
 * their names without reordering them. The later tests add rows, replace them or rename a table to
 * reach the row limit, unreadable name types and database errors. The expected lists and counts
 * rest on the rows of SetUp, so a row added there can change several tests.
 */
#include <QRegularExpression>
#include <QStringList>
#include <optional>

#include "features/reference_data/reference_data_fixture.h"
#include "features/species/data/species_business_data_service.h"
#include "quillmere/src/models/lookup_entry.h"
#include "support/fake_crash_reporter.h"

namespace tarnwell::testing {

namespace species_lookup_cases {

using Entries = quillmere::ILocalLookup::Entries;

// The species tables of two ERP instances: 7, searched, and 8, whose rows share ids and names
// with those of 7 and must never show.
class SpeciesLookupTest : public ReferenceDataTest {
protected:
    void SetUp() override {
        ReferenceDataTest::SetUp();
        // The exact row counts in the tests hold only if these tables start empty.
        emptyTables({"species_schema", "species_name_schema", "species_family_schema",
                     "species_kingdom_schema"});
        // Both instances get the same family and kingdom ids, so a join on the id alone would
        // bring in rows of the other instance.
        for (std::int64_t erp : {kErpInstance, kOtherErpInstance}) {
            kingdom(erp, 1, "Plantae");
            kingdom(erp, 2, "Animalia");
            kingdom(erp, 3, "Fungi", false);
            family(erp, 1, "Podocarpaceae");
            family(erp, 2, "Columbidae");
            family(erp, 3, "Agaricaceae", false);
        }
        // 7: rimu with two common names and a Māori one; kererū with Māori names only; a
        // species whose names are all inactive; an inactive species; one without a scientific
        // name.
        species(kErpInstance, 10, "Dacrydium cupressinum", 1, 1);
        name(kErpInstance, 100, 10, "Common", "Rimu");
        name(kErpInstance, 101, 10, "Common", "Red pine");
        name(kErpInstance, 102, 10, "Maori", "Rimu-nui");
        // This species has no common name, so its details must still work with that kind empty.
        species(kErpInstance, 11, "Hemiphaga novaeseelandiae", 2, 2);
        name(kErpInstance, 110, 11, "Maori", "Kererū");
        name(kErpInstance, 111, 11, "Maori", "Kūkupa");
        // Its family is the active Podocarpaceae but its kingdom is the inactive Fungi, so
        // Podocarp finds it and Planta does not.
        species(kErpInstance, 12, "Lycopodium volubile", 1, 3);
        name(kErpInstance, 120, 12, "Common", "Climbing clubmoss", false);
        // Species, family and kingdom are all inactive here; the name below is the only active way
        // to reach it.
        species(kErpInstance, 13, "Agaricus arvensis", 3, 3, false);
        name(kErpInstance, 130, 13, "Common", "Horse mushroom");
        species(kErpInstance, 14, std::nullopt, std::nullopt, std::nullopt);
        name(kErpInstance, 140, 14, std::nullopt, "Nameless wonder");
        // 8: the same ids, other names.
        species(kOtherErpInstance, 10, "Dacrydium cupressinum", 1, 1);
        name(kOtherErpInstance, 100, 10, "Common", "Other rimu");
        species(kOtherErpInstance, 15, "Zealandia other", 1, 1);
        // Species 10 exists in both instances. Joined by species id alone, this name would appear
        // under the rimu of instance 7.
        name(kOtherErpInstance, 150, 10, "Common", "Rimu of eight");
    }

    static void species(std::int64_t erp, std::int64_t id, std::optional<const char*> scientific,
                        std::optional<std::int64_t> familyId, std::optional<std::int64_t> kingdomId,
                        bool active = true) {
        // The unique key is made from the id alone, so species 10 has key-10 in both instances. An
        // absent scientific name, family or kingdom is bound as an empty SqlValue.
        finish(db().execute(
            QStringLiteral(
                "INSERT INTO species_schema (erp_instance_id, id, is_active, unique_key, "
                "scientific_name, family_id, kingdom_id) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {SqlValue(erp), SqlValue(id), SqlValue(std::int64_t{active}),
             SqlValue(QStringLiteral("key-%1").arg(id)), optionalText(scientific),
             optionalInteger(familyId), optionalInteger(kingdomId)}));
    }
    static void name(std::int64_t erp, std::int64_t id, std::int64_t speciesId,
                     std::optional<const char*> type, const char* text, bool active = true) {
        // The text is read as UTF-8 because names such as Kererū hold letters outside ASCII.
        finish(db().execute(
            QStringLiteral("INSERT INTO species_name_schema (erp_instance_id, id, species_id, "
                           "name_type, name, is_active) VALUES (?, ?, ?, ?, ?, ?)"),
            {SqlValue(erp), SqlValue(id), SqlValue(speciesId), optionalText(type),
             SqlValue(QString::fromUtf8(text)), SqlValue(std::int64_t{active})}));
    }
    static void family(std::int64_t erp, std::int64_t id, const char* text, bool active = true) {
        listRow(QStringLiteral("species_family_schema"), erp, id, text, active);
    }
    static void kingdom(std::int64_t erp, std::int64_t id, const char* text, bool active = true) {
        listRow(QStringLiteral("species_kingdom_schema"), erp, id, text, active);
    }
    static void listRow(const QString& table, std::int64_t erp, std::int64_t id, const char* text,
                        bool active) {
        // A placeholder can stand for a value but not for a table name, so the table goes in
        // through arg and the rest is bound.
        finish(db().execute(QStringLiteral("INSERT INTO %1 (erp_instance_id, id, name, is_active) "
                                           "VALUES (?, ?, ?, ?)")
                                .arg(table),
                            {SqlValue(erp), SqlValue(id), SqlValue(QString::fromUtf8(text)),
                             SqlValue(std::int64_t{active})}));
    }
    static SqlValue optionalText(std::optional<const char*> text) {
        return text ? SqlValue(QString::fromUtf8(*text)) : SqlValue();
    }
    static SqlValue optionalInteger(std::optional<std::int64_t> value) {
        return value ? SqlValue(*value) : SqlValue();
    }

    Entries lookup(const QString& text) {
        return finish(service_.lookupSpecies(text, kErpInstance));
    }
    // Keeps the order of the entries, so comparing the list also checks the sorting.
    QStringList namesOf(const QString& text) {
        QStringList names;
        for (const auto& entry : lookup(text)) {
            names << entry->name();
        }
        return names;
    }

    // Declared before the service, so it is built before it and destroyed after it.
    FakeCrashReporter crashReporter_;
    // The second argument is null; the lookups in these tests run without it.
    SpeciesBusinessDataService service_{std::make_shared<SpeciesBusinessDataAccess>(), nullptr};
};

TEST_F(SpeciesLookupTest, TextsFindTheNamesTheyShouldInCaseInsensitiveOrder) {
    struct Case {
        QString text;
        QStringList names;
    };
    // A match on a name brings that name alone: pine gives Red pine and not Rimu, though both
    // belong to species 10. A match on the scientific name, family or kingdom brings all active
    // names of the species. For one character only the start counts: r leaves out Kererū and Horse
    // mushroom, which merely contain it.
    const Case cases[] = {
        // One character: the start of a name, scientific name, family or kingdom.
        {"r", {"Red pine", "Rimu", "Rimu-nui"}},
        {"R", {"Red pine", "Rimu", "Rimu-nui"}},
        {"k", {"Kererū", "Kūkupa"}},
        // Longer: anywhere; an ASCII letter in either case.
        {"IMU", {"Rimu", "Rimu-nui"}},
        {"pine", {"Red pine"}},
        // Through the scientific name, the family and the kingdom, with all active names.
        {"cupressinum", {"Red pine", "Rimu", "Rimu-nui"}},
        {"columbidae", {"Kererū", "Kūkupa"}},
        {"Planta", {"Red pine", "Rimu", "Rimu-nui"}},
        {"Podocarp", {"Lycopodium volubile", "Red pine", "Rimu", "Rimu-nui"}},
        // Inactive names, families and kingdoms are neither joined nor searched; an inactive
        // species is found through what is active.
        {"Climbing", {}},
        {"Agaricaceae", {}},
        {"Fungi", {}},
        {"Horse", {"Horse mushroom"}},
        // Wildcards.
        {"R_mu", {"Rimu", "Rimu-nui"}},
        {"ed%ne", {"Red pine"}},
        // Letters outside ASCII match only as typed.
        {"Kererū", {"Kererū"}},
        {"KERERŪ", {}},
        // Another instance's names never show, nor join to this instance's species.
        {"Other", {}},
        {"eight", {}},
        {"Zealandia", {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(namesOf(test.text), test.names) << test.text.toStdString();
    }
    EXPECT_TRUE(crashReporter_.reports.empty());
}

TEST_F(SpeciesLookupTest, EntriesCarryTheSpeciesNamesOfTheirKindUnderTheirKeys) {
    // The text is part of the scientific name, so all three active names of species 10 come back,
    // one entry each.
    const Entries entries = lookup(QStringLiteral("cupressinum"));
    ASSERT_EQ(entries.size(), 3u);
    // The two maps hold the same values and differ in one key: entries for a common name spell it
    // with a macron, those for a Māori name without. Code that reads the details by key has to
    // know both spellings.
    const quillmere::ValueMap common{{"Common Name", "Red pine, Rimu"},
                                     {"Scientific Name", "Dacrydium cupressinum"},
                                     {"Māori Name", "Rimu-nui"}};
    const quillmere::ValueMap maori{{"Common Name", "Red pine, Rimu"},
                                    {"Scientific Name", "Dacrydium cupressinum"},
                                    {"Maori Name", "Rimu-nui"}};
    for (const auto& entry : entries) {
        // The id is that of the species, shared by its three entries, and not the name's own id of
        // 100 to 102.
        EXPECT_EQ(entry->id(), 10);
        EXPECT_EQ(entry->summary(), QStringLiteral("Dacrydium cupressinum"));
        const quillmere::ValueMap& expected = entry->name() == "Rimu-nui" ? maori : common;
        ASSERT_TRUE(entry->details());
        // The keys are also compared by themselves, so a wrong spelling shows apart from a wrong
        // value.
        EXPECT_EQ(entry->details()->keys(), expected.keys()) << entry->name().toStdString();
        EXPECT_TRUE(*entry->details() == expected) << entry->name().toStdString();
    }

    // Species 11 also has the name Kererū, but the details below list only Kūkupa. They are
    // gathered from the names the search matched, not from all names of the species. The missing
    // kind stays in the map as an empty text.
    const Entries onlyMaori = lookup(QStringLiteral("Kūkupa"));
    ASSERT_EQ(onlyMaori.size(), 1u);
    EXPECT_TRUE(*onlyMaori.front()->details()
                == (quillmere::ValueMap{{"Common Name", ""},
                                        {"Scientific Name", "Hemiphaga novaeseelandiae"},
                                        {"Maori Name", "Kūkupa"}}));
}

TEST_F(SpeciesLookupTest, ASpeciesWithoutUsableNamesIsOfferedByItsScientificName) {
    // The only name of species 12 is inactive, so the scientific name takes its place as the
    // entry's name and the summary stays empty instead of repeating it.
    const Entries entries = lookup(QStringLiteral("volubile"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front()->name(), QStringLiteral("Lycopodium volubile"));
    EXPECT_EQ(entries.front()->summary(), QString());
    EXPECT_TRUE(
        *entries.front()->details()
        == (quillmere::ValueMap{
            {"Common Name", ""}, {"Scientific Name", "Lycopodium volubile"}, {"Maori Name", ""}}));
    // A name without a type is no name of either kind, and a species stored without a
    // scientific name is offered by the empty text.
    const Entries nameless = lookup(QStringLiteral("wonder"));
    ASSERT_EQ(nameless.size(), 1u);
    EXPECT_EQ(nameless.front()->id(), 14);
    EXPECT_EQ(nameless.front()->name(), QString());
    EXPECT_EQ(nameless.front()->summary(), QString());
    EXPECT_EQ(nameless.front()->details()->value(QStringLiteral("Scientific Name")),
              quillmere::Value(QString()));
}

TEST_F(SpeciesLookupTest, AnUnreadableNameTypeIsSkippedWithOneReportPerLookup) {
    // Two bad rows: an unknown type, and a known one in lower case, which shows that types are
    // compared with regard to case. Both names contain the searched text, so the lookup does meet
    // them.
    name(kErpInstance, 103, 10, "Synonym", "Podocarpus rimu");
    name(kErpInstance, 104, 10, "common", "Rimu tree");
    const QStringList names = namesOf(QStringLiteral("rimu"));
    EXPECT_EQ(names, (QStringList{"Rimu", "Rimu-nui"}));
    // Two rows were skipped but one report was made. The assertion also guards the call to front()
    // below.
    ASSERT_EQ(crashReporter_.reports.size(), 1u);
    EXPECT_TRUE(crashReporter_.reports.front().error.contains(QStringLiteral("Invalid value: ")))
        << crashReporter_.reports.front().error.toStdString();
    // Red matches only Red pine, so neither bad row is read and the count stays at one.
    lookup(QStringLiteral("Red"));
    EXPECT_EQ(crashReporter_.reports.size(), 1u);
    // The earlier report is not remembered: a lookup that meets the bad rows again reports again.
    lookup(QStringLiteral("rimu"));
    EXPECT_EQ(crashReporter_.reports.size(), 2u);
}

TEST_F(SpeciesLookupTest, FiftyRowsAtMostNamelessFirstThenSortedWithoutRegardToCase) {
    // Rows of both instances go, which leaves the 61 species below as the only ones that can
    // match.
    emptyTables({"species_schema", "species_name_schema"});
    species(kErpInstance, 1, "Aaa nameless", std::nullopt, std::nullopt);
    for (int i = 0; i < 60; ++i) {
        species(kErpInstance, 100 + i, "Aaa species", std::nullopt, std::nullopt);
        // Upper-case names sort before lower-case ones in the database, not in the entries.
        const QByteArray text = (i % 2 == 0 ? QStringLiteral("a%1") : QStringLiteral("B%1"))
                                    .arg(i, 2, 10, QLatin1Char('0'))
                                    .toUtf8();
        // The numbers are padded to two digits, so a02 sorts before a10. The bytes stay in a named
        // variable, which keeps the pointer valid during the call.
        name(kErpInstance, 1000 + i, 100 + i, "Common", text.constData());
    }
    const QStringList names = namesOf(QStringLiteral("Aaa"));
    // There are 61 candidates: one species without a name, 30 names from B01 to B59 and 30 from
    // a00 to a58. The database puts the nameless row first, then the upper-case names, then the
    // lower-case ones, and the limit cuts within the last group.
    ASSERT_EQ(names.size(), 50);
    // The cut comes before the final sort. In the entries a00 leads, since a digit sorts before
    // the second letter of Aaa nameless.
    EXPECT_EQ(names.front(), QStringLiteral("a00"));
    EXPECT_TRUE(names.contains(QStringLiteral("Aaa nameless")));
    EXPECT_TRUE(names.contains(QStringLiteral("B59")));
    // Of the 50 rows, one is nameless and 30 start with B, which leaves 19: a00 to a36 in steps of
    // two. The pattern is case-sensitive and wants a digit, so Aaa nameless is not counted.
    EXPECT_EQ(names.filter(QRegularExpression(QStringLiteral("^a\\d"))).size(), 19);
    QStringList sorted = names;
    // A stable sort leaves names that differ only in case where they were, so such ties could not
    // fail the comparison.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    EXPECT_EQ(names, sorted);
}

TEST_F(SpeciesLookupTest, HostileTextsRaiseNothingAndFindOnlyWhatTheySpell) {
    const QString texts[] = {QStringLiteral("'"),
                             QStringLiteral("\"; DROP TABLE species_schema; --"),
                             QStringLiteral("\\"),
                             QStringLiteral("\\%"),
                             QStringLiteral("Rimu'"),
                             QString(10000, QLatin1Char('x')),
                             QString(10000, QChar(0x016B)),
                             QStringLiteral("ūū"),
                             QStringLiteral("🌿")};
    for (const QString& text : texts) {
        // The message shows only the first 40 characters, since two of the texts have 10000.
        EXPECT_EQ(namesOf(text), QStringList()) << text.left(40).toStdString();
    }
    // An empty text matches everything active in instance 7: three names of species 10, two of 11,
    // the scientific name of 12 and one entry each for 13 and 14, eight in all.
    EXPECT_EQ(namesOf(QString()).size(), 8);
    // Five species of instance 7 and two of instance 8 are still there, so the text that spells a
    // DROP TABLE was only searched for.
    EXPECT_EQ(count(QStringLiteral("species_schema")), 7);
}

TEST_F(SpeciesLookupTest, ADatabaseErrorFailsTheLookupUnchanged) {
    // The lookup joins the kingdom table even when the match is on a name, so renaming it makes
    // any lookup fail.
    finish(db().executeScript(
        QStringLiteral("ALTER TABLE species_kingdom_schema RENAME TO species_kingdom_away;")));
    // This check does not end the test when it fails, so the table gets its name back either way.
    // SetUp empties the table by that name.
    EXPECT_ANY_THROW(lookup(QStringLiteral("Rimu")));
    finish(db().executeScript(
        QStringLiteral("ALTER TABLE species_kingdom_away RENAME TO species_kingdom_schema;")));
    // The error reaches the caller as an exception and is not reported as a crash as well.
    EXPECT_TRUE(crashReporter_.reports.empty());
    EXPECT_EQ(namesOf(QStringLiteral("Rimu")), (QStringList{"Rimu", "Rimu-nui"}));
}

}  // namespace species_lookup_cases

}  // namespace tarnwell::testing
