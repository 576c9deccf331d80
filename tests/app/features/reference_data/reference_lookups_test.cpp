/*
 * Seeds registers and plan components for two ERP instances that share ids and names, then checks
 * what text lookups offer for one of them: which rows, in which order and with which details. Each
 * fixture's SetUp writes the rows by plain SQL, and its lookup helper asks the service for
 * kErpInstance, so a row or name of the other instance in a result means that an instance
 * condition is not applied. The expected lists depend on all the seeded rows together, so adding
 * one in a SetUp can change several tests. One test takes the route through the service locator
 * instead of the helper.
 */
#include <QStringList>
#include <optional>

#include "core/data/datasource/remote/rest_api.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/domain/entities/entity.h"
#include "features/plan_component/data/plan_component_business_data_service.h"
#include "features/register_feature/register/data/register_business_data_service.h"
#include "features/register_feature/register/domain/models/register_lookup_entry.h"
#include "quillmere/i_local_lookup.h"
#include "quillmere/src/core/value.h"
#include "quillmere/src/models/plan_component_lookup_entry.h"
#include "reference_data_fixture.h"
#include "service_locator_functions.h"

namespace tarnwell::testing {

namespace reference_lookup_cases {

using Entries = quillmere::ILocalLookup::Entries;

// Keeps a missing text apart from an empty one: nullopt is bound as NULL, "" as an empty text. The
// details depend on it, as a NULL status shows "N/A" and an empty status shows "".
SqlValue textOrNull(std::optional<const char*> text) {
    return text ? SqlValue(QString::fromUtf8(*text)) : SqlValue();
}

// A missing id has to be NULL and not a number without a row, since the rules differ: a register
// with no sub type is kept, while one whose sub type 99 does not exist is dropped.
SqlValue integerOrNull(std::optional<std::int64_t> value) {
    return value ? SqlValue(*value) : SqlValue();
}

// Order and repeats are kept, so comparing with a list also checks the sorting and that no entry
// is offered twice.
QStringList namesOf(const Entries& entries) {
    QStringList names;
    for (const auto& entry : entries) {
        names << entry->name();
    }
    return names;
}

// The texts that must find nothing and raise nothing: quotes, SQL, a backslash, a long text and
// letters no name has.
QStringList hostileTexts() {
    // A bare "%" is absent because it matches every name. The seeded names and codes must stay
    // free of these texts, or the tests that expect no result would fail.
    return {QStringLiteral("'"),
            QStringLiteral("\"; DROP TABLE register_schema; --"),
            QStringLiteral("\\"),
            QStringLiteral("\\%"),
            QString(10000, QLatin1Char('x')),
            QString(10000, QChar(0x03A9)),
            QStringLiteral("Ωμέγα")};
}

// Registers of ERP instance 7 and, sharing their ids and names, of instance 8.
class RegisterLookupTest : public ReferenceDataTest {
protected:
    // The rows are laid out so that each register breaks at most one rule of the group or sub
    // type. Of the fourteen registers of instance seven, nine are kept and five are dropped; three
    // more belong to instance eight.
    void SetUp() override {
        ReferenceDataTest::SetUp();
        emptyTables({"register_schema", "register_group_schema", "register_type_schema",
                     "register_sub_type_schema"});
        const std::int64_t seven = kErpInstance;
        const std::int64_t eight = kOtherErpInstance;
        // Group 1 exists in both instances under different names, so a join on the id alone would
        // offer a register twice or with the wrong group. Group 3 exists just in instance eight.
        listRow("register_group_schema", seven, 1, "Animal control");
        listRow("register_group_schema", seven, 2, "Old group", false);
        listRow("register_group_schema", eight, 1, "Eight animal");
        listRow("register_group_schema", eight, 3, "Eight group");
        // Types follow the same plan: 1 is in both instances, 2 is inactive and 5 belongs to
        // instance eight alone.
        listRow("register_type_schema", seven, 1, "Dog registration");
        listRow("register_type_schema", seven, 2, "Retired type", false);
        listRow("register_type_schema", seven, 4, "Consent");
        listRow("register_type_schema", seven, 6, "Sorted");
        listRow("register_type_schema", eight, 1, "Eight type");
        listRow("register_type_schema", eight, 5, "Wharf");
        listRow("register_sub_type_schema", seven, 1, "Working dog");
        listRow("register_sub_type_schema", seven, 2, "Lapsed", false);
        listRow("register_sub_type_schema", eight, 3, "Eight sub");
        // Description and status are empty texts here, not NULL, which the details test relies on.
        reg(seven, 1, "Cabin", 1, 1, 1, "", "");
        reg(seven, 2, "Ōtaki water take", 1, 4, std::nullopt, "By the river", "Current");
        // The register itself is inactive and is still expected in results, so its own flag is no
        // filter.
        reg(seven, 3, "Inactive kennel", 1, 1, std::nullopt, std::nullopt, "Lapsed", false);
        // This and the next three are dropped for one reason each: inactive group, missing group,
        // inactive sub type, missing sub type.
        reg(seven, 4, "Grouped out", 2, 1, std::nullopt);
        reg(seven, 5, "Missing group", 99, 1, std::nullopt);
        reg(seven, 6, "Sub lapsed", 1, 1, 2);
        reg(seven, 7, "Sub missing", 1, 1, 99);
        reg(seven, 8, "Typeless", 1, std::nullopt, std::nullopt, "A shed", std::nullopt);
        reg(seven, 9, "Old typed", 1, 2, std::nullopt);
        // Group 3 and, in the next row, type 5 exist in instance eight alone. The foreign group
        // drops its register, while the foreign type merely leaves its register without a type.
        reg(seven, 10, "Other group", 3, 4, std::nullopt);
        reg(seven, 11, "Wharf shed", 1, 5, std::nullopt);
        // Three names under one type, inserted out of order and in mixed case, so that a search
        // for the type's name shows the sorting.
        reg(seven, 20, "beta", 1, 6, std::nullopt);
        reg(seven, 21, "Alpha", 1, 6, std::nullopt);
        reg(seven, 22, "alpha2", 1, 6, std::nullopt);
        // Same id, name, group and type numbers as the Cabin of instance seven, so the instance is
        // what tells them apart.
        reg(eight, 1, "Cabin", 1, 1, std::nullopt, "Eight's cabin", "Eight");
        reg(eight, 12, "Eight register", 1, 1, std::nullopt);
        reg(eight, 13, "Wharf eight", 3, 5, std::nullopt);
    }

    static void listRow(const char* table, std::int64_t erp, std::int64_t id, const char* name,
                        bool active = true) {
        // The table name is put in by arg() because SQL cannot bind an identifier; the values are
        // bound. It serves any table that has these four columns.
        finish(db().execute(QStringLiteral("INSERT INTO %1 (erp_instance_id, id, name, is_active) "
                                           "VALUES (?, ?, ?, ?)")
                                .arg(QString::fromLatin1(table)),
                            {SqlValue(erp), SqlValue(id), SqlValue(QString::fromUtf8(name)),
                             SqlValue(std::int64_t{active})}));
    }
    static void reg(std::int64_t erp, std::int64_t id, const char* name, std::int64_t group,
                    std::optional<std::int64_t> type, std::optional<std::int64_t> subType,
                    std::optional<const char*> description = std::nullopt,
                    std::optional<const char*> status = std::nullopt, bool active = true) {
        // The nine values must follow the order of the column list, in which the active flag comes
        // third although it is the last parameter here.
        finish(db().execute(
            QStringLiteral("INSERT INTO register_schema (erp_instance_id, id, is_active, name, "
                           "register_group_id, register_type_id, register_sub_type_id, "
                           "description, status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {SqlValue(erp), SqlValue(id), SqlValue(std::int64_t{active}),
             SqlValue(QString::fromUtf8(name)), SqlValue(group), integerOrNull(type),
             integerOrNull(subType), textOrNull(description), textOrNull(status)}));
    }

    // Errors from the service come out of this call as exceptions, which the database error test
    // depends on.
    Entries lookup(const QString& text) {
        return finish(service_.lookupRegisterRecords(text, kErpInstance));
    }

    // GoogleTest creates a new fixture object for each test, so no service state carries over. The
    // member is built before SetUp runs and so before any row is seeded.
    RegisterBusinessDataService service_{std::make_shared<RegisterBusinessDataAccess>(), nullptr};
};

TEST_F(RegisterLookupTest, TextsFindTheRegistersOfTheInstanceThatTheRulesKeep) {
    struct Case {
        QString text;
        QStringList names;
    };
    // As an example, "dog" matches type 1, "Dog registration". Six registers of instance seven
    // have that type, but four of them fall to the group and sub type rules, which leaves "Cabin"
    // and "Inactive kennel". "group" and "sub" find nothing although five registers have such
    // names, because all five are dropped.
    const Case cases[] = {
        // Either case on both sides; an inactive register through its active type's name.
        {"ab", {"Cabin"}},
        {"AB", {"Cabin"}},
        {"dog", {"Cabin", "Inactive kennel"}},
        // Letters beyond ASCII fold too.
        {"Ōtaki", {"Ōtaki water take"}},
        {"ŌTAKI", {"Ōtaki water take"}},
        {"ōtaki", {"Ōtaki water take"}},
        // An inactive, missing or foreign group, or an inactive or missing sub type, keeps a
        // register out.
        {"group", {}},
        {"sub", {}},
        // Without a type, or with an inactive one, a register is found by its own name only.
        {"typeless", {"Typeless"}},
        {"Old typed", {"Old typed"}},
        {"Retired", {}},
        // Another instance's type is never joined, nor its registers offered.
        {"wharf", {"Wharf shed"}},
        {"eight", {}},
        {"Consent", {"Ōtaki water take"}},
        // Wildcards.
        {"c_bin", {"Cabin"}},
        {"ld%ped", {"Old typed"}},
        // Sorted by name without regard to case, a prefix first.
        {"sorted", {"Alpha", "alpha2", "beta"}},
    };
    for (const Case& test : cases) {
        // EXPECT lets the loop go on after a mismatch, and the searched text in the message tells
        // which case it was.
        EXPECT_EQ(namesOf(lookup(test.text)), test.names) << test.text.toStdString();
    }
}

TEST_F(RegisterLookupTest, ARegisterIsOfferedOnceWithItsOwnInstancesDetails) {
    // Both instances have a register 1 named "Cabin" with group 1 and type 1, so a single entry
    // shows that neither the registers nor the joins mix instances.
    const Entries cabin = lookup(QStringLiteral("cabin"));
    ASSERT_EQ(cabin.size(), 1u);
    EXPECT_EQ(cabin.front()->id(), 1);
    EXPECT_EQ(cabin.front()->summary(), QStringLiteral("Dog registration"));
    // Both texts are stored empty for this register, yet the two fields differ: an empty
    // description is shown as "N/A" and an empty status stays empty.
    const quillmere::ValueMap expected{
        {"Name", "Cabin"},           {"Description", "N/A"}, {"Type", "Dog registration"},
        {"Sub Type", "Working dog"}, {"Status", ""},         {"Group", "Animal control"}};
    // Stops the test before the lines below dereference the details.
    ASSERT_TRUE(cabin.front()->details());
    EXPECT_EQ(cabin.front()->details()->keys(), expected.keys());
    EXPECT_TRUE(*cabin.front()->details() == expected);

    const Entries typeless = lookup(QStringLiteral("Typeless"));
    ASSERT_EQ(typeless.size(), 1u);
    // A missing type gives an empty summary, while the details show "N/A" for the same gap.
    EXPECT_EQ(typeless.front()->summary(), QString());
    // The status is NULL in this row and shows as "N/A", unlike the empty status of "Cabin".
    EXPECT_TRUE(*typeless.front()->details()
                == (quillmere::ValueMap{{"Name", "Typeless"},
                                        {"Description", "A shed"},
                                        {"Type", "N/A"},
                                        {"Sub Type", "N/A"},
                                        {"Status", "N/A"},
                                        {"Group", "Animal control"}}));
    const Entries oldTyped = lookup(QStringLiteral("Old typed"));
    ASSERT_EQ(oldTyped.size(), 1u);
    // An inactive type still supplies the summary, although searching for "Retired" finds nothing:
    // the active flag limits what is matched, not what is shown.
    EXPECT_EQ(oldTyped.front()->summary(), QStringLiteral("Retired type"));
}

TEST_F(RegisterLookupTest, AnEmptyTextOrAPercentFindsEveryRegisterTheRulesKeep) {
    // The nine kept registers in order. "Ō" comes after "W" because names are compared by their
    // lower-cased characters, where "ō" lies beyond the ASCII letters, and not by the rules of a
    // language.
    const QStringList all{"Alpha",    "alpha2",          "beta",
                          "Cabin",    "Inactive kennel", "Old typed",
                          "Typeless", "Wharf shed",      "Ōtaki water take"};
    // The null text and the wildcard both match every name, so the group and sub type rules alone
    // decide what is left.
    EXPECT_EQ(namesOf(lookup(QString())), all);
    EXPECT_EQ(namesOf(lookup(QStringLiteral("%"))), all);
    for (const QString& text : hostileTexts()) {
        EXPECT_EQ(namesOf(lookup(text)), QStringList()) << text.left(40).toStdString();
    }
    // Fourteen registers of instance seven and three of instance eight are still there, so none of
    // the texts was run as a statement.
    EXPECT_EQ(count(QStringLiteral("register_schema")), 17);
}

TEST_F(RegisterLookupTest, TheFormsLookupsReachTheRegisteredServicesWithTheStoredInstance) {
    // Registered ahead of the inject calls. The base address points to the local machine, so a
    // request started by a service could not leave it.
    sl().registerSingleton<RestApi<Entity>>(std::make_shared<RestApi<Entity>>(
        std::make_shared<FakeTokenUseCase>(), QStringLiteral("http://127.0.0.1:1/api/")));
    // The four inject calls must come before the get below, which asks the locator for the lookup
    // they are to provide.
    injectSpeciesServiceLocator();
    injectRegisterServiceLocator();
    injectPlanComponentServiceLocator();
    injectDynamicFormServiceLocator();
    const auto lookups = sl().get<quillmere::ILocalLookup>();
    // No instance is passed here, so the lookup has to take the stored one itself. Finding just
    // these two names shows that it used instance seven.
    const Entries found =
        finish(lookups->search(quillmere::LookupType::registerRecord, QStringLiteral("dog")));
    EXPECT_EQ(namesOf(found), (QStringList{"Cabin", "Inactive kennel"}));
    // This fixture seeds neither plan components nor species, so nothing is claimed about results,
    // just that both kinds of search run to the end.
    EXPECT_NO_THROW(
        finish(lookups->search(quillmere::LookupType::planComponent, QStringLiteral("x"))));
    EXPECT_NO_THROW(finish(lookups->search(quillmere::LookupType::species, QStringLiteral("x"))));
}

TEST_F(RegisterLookupTest, RegisterEntriesCompareByTheirLowerCasedNames) {
    // The id and the last argument are the same for all entries, so the name is what decides each
    // comparison.
    const auto entry = [](const char* name) {
        return RegisterLookupEntry(1, QString::fromUtf8(name), QString());
    };
    // After lower-casing, "alpha" is a prefix of "alpha2" and the shorter name comes first.
    EXPECT_LT(entry("Alpha").compareTo(entry("alpha2")), 0);
    EXPECT_GT(entry("beta").compareTo(entry("alpha2")), 0);
    EXPECT_EQ(entry("Beta").compareTo(entry("beta")), 0);
    // Compared as written, "ō" (U+014D) would come after "Ō" (U+014C) and the sign would flip.
    // Once both are lower-cased, "b" against "c" decides.
    EXPECT_LT(entry("ōb").compareTo(entry("Ōc")), 0);
}

TEST_F(RegisterLookupTest, ADatabaseErrorFailsTheLookupUnchanged) {
    // Renaming the table makes the lookup's own query fail, without touching the service or the
    // rows.
    finish(db().executeScript(
        QStringLiteral("ALTER TABLE register_sub_type_schema RENAME TO register_sub_type_away;")));
    // This check does not end the test when it fails, so the table gets its name back in either
    // case.
    EXPECT_ANY_THROW(lookup(QStringLiteral("Cabin")));
    finish(db().executeScript(
        QStringLiteral("ALTER TABLE register_sub_type_away RENAME TO register_sub_type_schema;")));
    // The same service finds the register again, so a failed lookup leaves nothing behind that
    // blocks the next one.
    EXPECT_EQ(namesOf(lookup(QStringLiteral("Cabin"))), QStringList{"Cabin"});
}

// Plan components of ERP instance 7 and, sharing ids and names, of instance 8.
class PlanComponentLookupTest : public ReferenceDataTest {
protected:
    // Type 1 is in both instances, type 2 is inactive and type 3 belongs to instance eight alone.
    // Components 4, 5 and 6 are each dropped for one reason: inactive type, foreign type, inactive
    // component.
    void SetUp() override {
        ReferenceDataTest::SetUp();
        emptyTables({"plan_component_schema", "plan_component_type_schema"});
        type(kErpInstance, 1, "Plan");
        type(kErpInstance, 2, "Rule", false);
        type(kOtherErpInstance, 3, "Policy");
        type(kOtherErpInstance, 1, "Eight plan");
        // The codes are picked for the ordering: "a10" occurs at the top level and again below it,
        // and "a2" comes after "a10" in plain text order but before it in natural order.
        component(kErpInstance, 1, "a10", "Coastal plan", 1, std::nullopt, std::nullopt);
        component(kErpInstance, 2, "a2", "Coastal rule", 1, 1, "Coastal plan");
        component(kErpInstance, 9, "a10", "Coastal policy", 1, 1, "Coastal plan");
        component(kErpInstance, 3, "z1", "Zone plan", 1, std::nullopt, std::nullopt);
        component(kErpInstance, 4, "b1", "Inactive type", 2, std::nullopt, std::nullopt);
        component(kErpInstance, 5, "c1", "Foreign type", 3, std::nullopt, std::nullopt);
        // Unlike a register, a component that is itself inactive is not offered.
        component(kErpInstance, 6, "c2", "Inactive component", 1, std::nullopt, std::nullopt,
                  false);
        component(kErpInstance, 7, "ŌT1", "Ōtaki harbour", 1, 1, "Coastal plan");
        component(kOtherErpInstance, 1, "a10", "Coastal eight", 1, std::nullopt, std::nullopt);
    }

    static void type(std::int64_t erp, std::int64_t id, const char* name, bool active = true) {
        finish(db().execute(
            QStringLiteral("INSERT INTO plan_component_type_schema (erp_instance_id, id, name, "
                           "is_active) VALUES (?, ?, ?, ?)"),
            {SqlValue(erp), SqlValue(id), SqlValue(QString::fromUtf8(name)),
             SqlValue(std::int64_t{active})}));
    }
    // The parent's id and its path are stored as given and neither is derived from the other, so a
    // caller has to keep the two in step.
    static void component(std::int64_t erp, std::int64_t id, const char* code, const char* name,
                          std::int64_t type, std::optional<std::int64_t> parent,
                          std::optional<const char*> parentPath, bool active = true) {
        finish(db().execute(
            QStringLiteral("INSERT INTO plan_component_schema (erp_instance_id, id, code, name, "
                           "plan_component_type_id, parent_plan_component_id, parent_path, "
                           "is_active) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {SqlValue(erp), SqlValue(id), SqlValue(QString::fromUtf8(code)),
             SqlValue(QString::fromUtf8(name)), SqlValue(type), integerOrNull(parent),
             textOrNull(parentPath), SqlValue(std::int64_t{active})}));
    }

    Entries lookup(const QString& text) {
        return finish(service_.lookupPlanComponents(text, kErpInstance));
    }

    PlanComponentBusinessDataService service_{std::make_shared<PlanComponentBusinessDataAccess>(),
                                              nullptr};
};

TEST_F(PlanComponentLookupTest, TextsFindByNameOrCodeTopLevelFirstThenByNaturalCode) {
    struct Case {
        QString text;
        QStringList names;
    };
    // For "coastal" the plan comes first although its code is "a10", because it has no parent.
    // Below it natural order puts "a2" ahead of "a10". With every component listed, "z1" precedes
    // "a2" for the same reason: the level counts before the code.
    const Case cases[] = {
        {"coastal", {"Coastal plan", "Coastal rule", "Coastal policy"}},
        {"COASTAL", {"Coastal plan", "Coastal rule", "Coastal policy"}},
        {"", {"Coastal plan", "Zone plan", "Coastal rule", "Coastal policy", "Ōtaki harbour"}},
        {"%", {"Coastal plan", "Zone plan", "Coastal rule", "Coastal policy", "Ōtaki harbour"}},
        // By code alone, and beyond ASCII on both sides.
        {"z1", {"Zone plan"}},
        {"ōt", {"Ōtaki harbour"}},
        {"ŌTAKI", {"Ōtaki harbour"}},
        // An inactive type or component, and another instance's type, keep a component out.
        {"inactive", {}},
        {"foreign", {}},
        {"eight", {}},
        {"c_astal r", {"Coastal rule"}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(namesOf(lookup(test.text)), test.names) << test.text.toStdString();
    }
    // The same texts as for registers, here tried against names and codes.
    for (const QString& text : hostileTexts()) {
        EXPECT_EQ(namesOf(lookup(text)), QStringList()) << text.left(40).toStdString();
    }
}

TEST_F(PlanComponentLookupTest, EntriesCarryCodeNameSourceAndType) {
    const Entries entries = lookup(QStringLiteral("coastal"));
    // The entries are indexed next, so the count must be settled first. The order tested above
    // makes the first the top-level plan and the second its child.
    ASSERT_EQ(entries.size(), 3u);
    // The lookup returns entries of a general type. The cast gives null for any other class, which
    // the ASSERT below catches before the pointers are used.
    const auto* top = dynamic_cast<const quillmere::PlanComponentLookupEntry*>(entries[0].get());
    const auto* child = dynamic_cast<const quillmere::PlanComponentLookupEntry*>(entries[1].get());
    ASSERT_TRUE(top && child);
    EXPECT_TRUE(top->isTopLevel());
    EXPECT_FALSE(child->isTopLevel());
    EXPECT_EQ(top->code(), QStringLiteral("a10"));
    // A top-level component has no parent path, which gives an empty summary here but "N/A" as the
    // source in the details.
    EXPECT_EQ(top->summary(), QString());
    EXPECT_EQ(child->summary(), QStringLiteral("Coastal plan"));
    EXPECT_TRUE(
        *top->details()
        == (quillmere::ValueMap{
            {"Code", "a10"}, {"Name", "Coastal plan"}, {"Source", "N/A"}, {"Type", "Plan"}}));
    EXPECT_EQ(child->details()->keys(), (QStringList{"Code", "Name", "Source", "Type"}));
    // The child's source is the same parent path that serves as its summary.
    EXPECT_EQ(child->details()->value(QStringLiteral("Source")),
              quillmere::Value(QStringLiteral("Coastal plan")));
}

}  // namespace reference_lookup_cases

}  // namespace tarnwell::testing
