/*
 * Holds the expected columns of the reference tables as short text and compares the generated
 * definitions with them, live table and staging twin together. The lists go through
 * checkStructures(), which turns each definition into the same notation. Further tests work on the
 * database itself: its indexes, what an insert demands, how rows look as text and JSON, and how an
 * extent query is planned. The last test swaps the database in the service locator and so leaves
 * the locator empty. Tests that read a table back by its first row empty it beforehand, as the
 * fixture's database is used by them all.
 */
#include <QRegularExpression>
#include <functional>

#include "core/data/datasource/db/offline/invalid_data_exception.h"
#include "core/data/datasource/db/tables/db.h"
#include "core/data/datasource/db/tables/reference_tables_fixture.h"
#include "core/utils/service_locator.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"
#include "generated/offline/locations_tables.h"
#include "generated/offline/species_tables.h"

namespace tarnwell::testing {

namespace {

// A column as "name:kind", "?" when nullable, "=default" when it has one; a boolean without
// its 0-or-1 check, or any other column with a constraint, shows that too.
QString notation(const ColumnDefinition& column) {
    // A column type that is not in this map makes at() throw std::out_of_range, so a new
    // ColumnType needs its short name here before a table with it can be checked.
    static const std::map<ColumnType, QString> kinds = {
        {ColumnType::integer, "int"},  {ColumnType::real, "real"},     {ColumnType::text, "text"},
        {ColumnType::boolean, "bool"}, {ColumnType::dateTime, "date"}, {ColumnType::blob, "blob"}};
    // The parts are added in a fixed order, name, kind, "?", "=default", and the expected lists
    // must be written the same way. A nullable text column gives "name:text?", a required flag
    // with default 1 gives "is_active:bool=1".
    QString text = column.name + QLatin1Char(':') + kinds.at(column.type);
    if (column.nullable) {
        text += QLatin1Char('?');
    }
    if (!column.sqlDefault.isEmpty()) {
        text += QLatin1Char('=') + column.sqlDefault;
    }
    // The check is built with the column's own name, so one copied from another column counts as
    // wrong. For is_active it has to read CHECK ("is_active" IN (0, 1)), to the letter.
    const QString check = QStringLiteral("CHECK (\"%1\" IN (0, 1))").arg(column.name);
    // A boolean is marked when its constraint differs from that check, any other column when it
    // has a constraint at all. The " !" part occurs in none of the expected lists, so a marked
    // column fails the comparison and its message shows the constraint found.
    if (column.type == ColumnType::boolean ? column.constraint != check
                                           : !column.constraint.isEmpty()) {
        text += QStringLiteral(" !") + column.constraint;
    }
    return text;
}

// Keeps the order in which the table declares its columns, so comparing two of these lists checks
// order and content at once. checkStructures() sorts them where only the content matters.
QStringList notations(const TableDefinition& table) {
    QStringList columns;
    for (const ColumnDefinition& column : table.columns) {
        columns << notation(column);
    }
    return columns;
}

// Names without kind or default, for checks of the order alone. The twin's order is compared in
// this form, as its kinds are compared separately.
QStringList names(const TableDefinition& table) {
    QStringList columns;
    for (const ColumnDefinition& column : table.columns) {
        columns << column.name;
    }
    return columns;
}

// These strings are built at start-up, in the order they stand in this file. The lists below copy
// them while they are being built themselves, so the strings have to stay above every list that
// uses them.
const QString kErp = "erp_instance_id:int";
const QString kId = "id:int";
const QString kActive = "is_active:bool=1";

// Puts the two key columns in front: keyed({"name:text"}) gives erp_instance_id:int, id:int,
// name:text. A table with its key elsewhere has to write its columns out in full.
QStringList keyed(const QStringList& own) {
    return QStringList{kErp, kId} + own;
}

// Derives the usual order of a twin from the live one: the key columns are taken out wherever they
// stand and added at the end, the rest keeps its order. From erp_instance_id, id, code, name comes
// code, name, erp_instance_id, id. It works on bare names, so it is given names() and not
// notations().
QStringList keysLast(const QStringList& order) {
    QStringList result;
    for (const QString& name : order) {
        if (name != "erp_instance_id" && name != "id") {
            result << name;
        }
    }
    return result << "erp_instance_id"
                  << "id";
}

// The shape shared by the group, type and sub-type tables that have only a flag and a name. A
// table that gains a column needs an entry of its own, or the others with this list would fail.
const QStringList kNamed = keyed({kActive, "name:text?"});

// Columns stand in each table's own order, which is why is_active comes last in some entries. In
// property_schema it has no default, unlike kActive, and so has to be given on insert. No entry
// names a twin order, so each twin is held to the one keysLast() derives.
const std::vector<ExpectedTable> kEnterpriseJobsRegistersProperties = {
    {"property_schema", keyed({"is_active:bool", "legal_description:text?", "street_address:text?",
                               "owner:text?", "area:real", "location_id:int"})},
    {"contact_schema",
     keyed({"full_name:text?", "status:text?", "phone_number:text?", "email_address:text?",
            "category:text?", "record_classification_id:int?", kActive})},
    {"contact_property_schema",
     keyed({"contact_id:int", "property_id:int", "contact_type:text?", kActive})},
    {"record_classification_schema",
     keyed({kActive, "code:text?", "name:text?", "colour:text?", "confidential:bool?",
            "data_sensitivity:text?", "icon:text?", "record_note:text?", "risk:int?"})},
    {"register_schema",
     keyed({kActive, "register_group_id:int", "register_type_id:int?", "register_sub_type_id:int?",
            "record_classification_id:int?", "name:text?", "description:text?", "status:text?",
            "issued_date:date?", "expiry_date:date?", "surrendered_date:date?"})},
    {"register_location_schema", keyed({kActive, "register_id:int", "location_id:int"})},
    {"register_contact_schema",
     keyed({kActive, "register_id:int", "contact_id:int", "contact_type:text?"})},
    {"register_group_schema", kNamed},
    {"register_sub_type_schema", kNamed},
    {"register_type_schema", kNamed},
    {"enterprise_job_schema",
     keyed({kActive, "enterprise_job_group_id:int", "enterprise_job_type_id:int?",
            "enterprise_job_sub_type_id:int?", "record_classification_id:int?", "name:text?",
            "description:text?", "issued_date:date?", "expiry_date:date?",
            "surrendered_date:date?"})},
    {"enterprise_job_group_schema", kNamed},
    {"enterprise_job_type_schema", kNamed},
    {"enterprise_job_sub_type_schema", kNamed},
    {"enterprise_job_contact_schema",
     keyed({kActive, "enterprise_job_id:int", "contact_id:int", "contact_type:text?"})},
    {"enterprise_job_location_schema",
     keyed({kActive, "enterprise_job_id:int", "location_id:int"})},
    {"plan_component_schema",
     keyed({"code:text", "name:text", "parent_path:text?", "plan_component_type_id:int?",
            "parent_plan_component_id:int?", kActive})},
    {"plan_component_type_schema", keyed({"name:text", kActive})},
    {"job_resource_booking_schema",
     keyed({kActive, "enterprise_job_id:int?", "register_id:int?", "officer:text?", "booking:text?",
            "status:text?", "documents:text?", "surveys:text?", "planned_date:date?",
            "due_by_date:date?", "completed_date:date?"})},
};

// Here the twin orders are written out, though they are the ones keysLast() would derive. A column
// added to a live table therefore has to be added twice: in notation to the first list and as a
// bare name, before the keys, to the second.
const std::vector<ExpectedTable> kLocations = {
    {"location_schema",
     keyed({kActive,
            "colour:text?",
            "distance:real?",
            "geometry:text?",
            "visual_centre_geometry:text?",
            "icon:text?",
            "label:text?",
            "lat:real?",
            "long:real?",
            "location_type_id:int?",
            "lat_min:real?",
            "long_min:real?",
            "lat_max:real?",
            "long_max:real?",
            "notes:text?",
            "record_classification_id:int?",
            "source_id:int?",
            "area:real?",
            "external_renderer_symbol_id:int?",
            "open_date:date?",
            "close_date:date?",
            "modified_on:date?"}),
     {"is_active",
      "colour",
      "distance",
      "geometry",
      "visual_centre_geometry",
      "icon",
      "label",
      "lat",
      "long",
      "location_type_id",
      "lat_min",
      "long_min",
      "lat_max",
      "long_max",
      "notes",
      "record_classification_id",
      "source_id",
      "area",
      "external_renderer_symbol_id",
      "open_date",
      "close_date",
      "modified_on",
      "erp_instance_id",
      "id"}},
    {"location_type_schema",
     keyed({"default_colour:text?", "default_icon:text?", "external_renderer_id:int?",
            "entity_type:text?", "geometry_type:text?", kActive, "name:text?",
            "supports_request_for_change:bool=0", "type:text?"}),
     {"default_colour", "default_icon", "external_renderer_id", "entity_type", "geometry_type",
      "is_active", "name", "supports_request_for_change", "type", "erp_instance_id", "id"}},
    {"location_type_attribute_schema",
     keyed({kActive, "location_type_id:int?", "value_type_definition_id:int?", "display_order:int?",
            "type:text?", "name:text?"}),
     {"is_active", "location_type_id", "value_type_definition_id", "display_order", "type", "name",
      "erp_instance_id", "id"}},
    {"location_attribute_schema",
     keyed({kActive, "location_id:int?", "value_type_definition_id:int?", "value:text?"}),
     {"is_active", "location_id", "value_type_definition_id", "value", "erp_instance_id", "id"}},
    {"location_external_renderer_schema",
     keyed({kActive,
            "external_renderer_id:int",
            "external_renderer_symbol_id:int?",
            "style:text?",
            "type:text?",
            "angle:real?",
            "colour:text?",
            "content_type:text?",
            "height:int?",
            "image_data:text?",
            "image_name:text?",
            "opacity:real?",
            "outline_colour:text?",
            "outline_opacity:real?",
            "outline_style:text?",
            "outline_type:text?",
            "outline_width:int?",
            "width:int?",
            "size:text?",
            "x_offset:int?",
            "y_offset:int?",
            "label:text?"}),
     {"is_active",
      "external_renderer_id",
      "external_renderer_symbol_id",
      "style",
      "type",
      "angle",
      "colour",
      "content_type",
      "height",
      "image_data",
      "image_name",
      "opacity",
      "outline_colour",
      "outline_opacity",
      "outline_style",
      "outline_type",
      "outline_width",
      "width",
      "size",
      "x_offset",
      "y_offset",
      "label",
      "erp_instance_id",
      "id"}},
};

// The lookup lists keep the live order in their twins, the key in the middle.
const QStringList kLookup = {"name:text?", kActive, kErp, kId};
// This has to be given for each lookup list: with an empty twin order, keysLast() would expect
// name, is_active, erp_instance_id, id only because the key already stands last, and the written
// order says so plainly.
const QStringList kLookupOrder = {"name", "is_active", "erp_instance_id", "id"};

// Three forms occur: tables with the key first, whose twins follow keysLast(); lookup lists, equal
// in both tables; and species_name_schema, whose twin begins with species_id and name_type
// although they end the live table. That last order cannot be derived and has to be written out.
const std::vector<ExpectedTable> kSpecies = {
    {"species_schema", keyed({kActive,
                              "unique_key:text",
                              "class_id:int?",
                              "conservation_status_id:int?",
                              "common_group_name_id:int?",
                              "family_id:int?",
                              "genus_id:int?",
                              "iucn_category_id:int?",
                              "kingdom_id:int?",
                              "national_category_id:int?",
                              "national_threat_category_id:int?",
                              "order_id:int?",
                              "phylum_id:int?",
                              "wetland_status_id:int?",
                              "code:text?",
                              "national_vegetation_code:text?",
                              "organisms_register_id:text?",
                              "scientific_name:text?",
                              "threat_classification_system_id:text?",
                              "is_fresh_water_dependent:bool=0",
                              "is_highly_mobile_fauna:bool=0",
                              "is_national_pest_plant_accord:bool=0",
                              "is_notifiable_organism:bool=0",
                              "is_unwanted_organism:bool=0"})},
    {"species_class_schema", kLookup, kLookupOrder},
    {"species_common_group_name_schema", kLookup, kLookupOrder},
    {"species_conservation_status_schema", kLookup, kLookupOrder},
    {"species_family_schema", kLookup, kLookupOrder},
    {"species_genus_schema", kLookup, kLookupOrder},
    {"habitat_schema", kLookup, kLookupOrder},
    {"species_iucn_category_schema", kLookup, kLookupOrder},
    {"species_kingdom_schema", kLookup, kLookupOrder},
    {"species_national_category_schema", kLookup, kLookupOrder},
    {"species_national_threat_category_schema", kLookup, kLookupOrder},
    {"species_order_schema", kLookup, kLookupOrder},
    {"species_phylum_schema", kLookup, kLookupOrder},
    {"regional_species_context_schema", kLookup, kLookupOrder},
    {"regional_pest_management_status_schema", kLookup, kLookupOrder},
    {"regional_species_schema",
     keyed({kActive, "unique_key:text", "regional_context_id:int?",
            "regional_threat_category_id:int?", "regional_threat_status_id:int?",
            "is_regionally_distinctive:bool"})},
    {"regional_species_pest_management_status_schema",
     keyed({kActive, "regional_species_id:int?", "species_unique_key:text?",
            "regional_pest_management_status_id:int?"})},
    {"regional_species_threat_category_schema", kLookup, kLookupOrder},
    {"regional_species_threat_status_schema", kLookup, kLookupOrder},
    {"species_habitat_schema",
     keyed({kActive, "species_id:int", "species_unique_key:text", "habitat_id:int"})},
    {"species_name_schema",
     {"name:text?", kActive, kErp, kId, "species_id:int", "name_type:text?"},
     {"species_id", "name_type", "name", "is_active", "erp_instance_id", "id"}},
    {"species_wetland_status_schema", kLookup, kLookupOrder},
};

}  // namespace

// Asks for the definitions of all live tables and twins at once, then compares them pair by pair
// with the expected lists. The file argument serves as a label in the failure message.
void ReferenceTablesTest::checkStructures(const std::vector<ExpectedTable>& subsystem,
                                          const QString& file) {
    QStringList tables;
    for (const ExpectedTable& expected : subsystem) {
        // Each entry stands for two tables, so a list of 19 entries asks for 38 definitions. The
        // twin's name is the live one with staging_ in front, and the lookup below builds it the
        // same way.
        tables << expected.table << QStringLiteral("staging_") + expected.table;
    }
    const std::vector<const TableDefinition*> definitions = definitionsOf(tables);
    // A fatal check, because the loop below looks every table up by name and at() would throw for
    // one that is not there. It leaves this function only, so a caller that did more after the
    // call would go on.
    ASSERT_EQ(definitions.size(), static_cast<size_t>(tables.size())) << file.toStdString();
    // Looking definitions up by name makes the checks independent of the order in which
    // definitionsOf() returns them.
    std::map<QString, const TableDefinition*> byName;
    for (const TableDefinition* definition : definitions) {
        byName[definition->name] = definition;
    }
    for (const ExpectedTable& expected : subsystem) {
        // Names the live table in every failure of this round, which the many equal checks below
        // would not show otherwise.
        SCOPED_TRACE(expected.table.toStdString());
        const TableDefinition& live = *byName.at(expected.table);
        const TableDefinition& twin = *byName.at(QStringLiteral("staging_") + expected.table);
        EXPECT_EQ(notations(live), expected.columns);
        // An empty twin order means the usual one. For property_schema it is is_active,
        // legal_description, street_address, owner, area, location_id, erp_instance_id, id.
        const QStringList twinOrder =
            expected.twinOrder.isEmpty() ? keysLast(names(live)) : expected.twinOrder;
        EXPECT_EQ(names(twin), twinOrder);
        // The order is settled above, so both lists are sorted and only their content is compared.
        // As the notation carries kind, nullability, default and constraint, a twin that has the
        // same names but drops a default fails here.
        QStringList liveSorted = notations(live);
        QStringList twinSorted = notations(twin);
        liveSorted.sort();
        twinSorted.sort();
        EXPECT_EQ(twinSorted, liveSorted) << "the twin declares the same columns";
        for (const TableDefinition* table : {&live, &twin}) {
            // The key is the same pair in the same order wherever its columns stand: first in most
            // live tables, last in most twins, and last after name and is_active in the lookup
            // lists.
            EXPECT_EQ(table->conflictTarget(), (std::vector<QString>{"erp_instance_id", "id"}));
            EXPECT_TRUE(table->uniqueKeys.empty());
            EXPECT_TRUE(table->tableConstraints.empty());
            for (const ColumnDefinition& column : table->columns) {
                // Three columns show the rule: area:real has to be given, owner:text? may be left
                // out and becomes NULL, and is_active:bool=1 may be left out and becomes 1.
                EXPECT_EQ(column.optionalOnInsert, column.nullable || !column.sqlDefault.isEmpty())
                    << "required exactly when NOT NULL without default: "
                    << column.name.toStdString();
                // With no auto-increment and no client default, nothing fills in a key: an insert
                // has to bring both erp_instance_id and id.
                EXPECT_FALSE(column.autoIncrement);
                EXPECT_EQ(column.clientDefault, nullptr);
            }
        }
    }
}

// The call stands alone in this test and the two after it, so a fatal failure inside
// checkStructures() has nothing left to skip. A new table goes into the list of its subsystem and
// needs no test of its own.
TEST_F(ReferenceTablesTest, EnterpriseJobRegisterAndPropertyTablesHaveTheirColumnsAndTwinOrder) {
    checkStructures(kEnterpriseJobsRegistersProperties, "enterprise jobs");
}

TEST_F(ReferenceTablesTest, LocationTablesHaveTheirColumnsAndTwinOrder) {
    checkStructures(kLocations, "locations");
}

TEST_F(ReferenceTablesTest, SpeciesTablesHaveTheirColumnsAndTwinOrder) {
    checkStructures(kSpecies, "species");
}

// Reads the indexes from the database rather than from the definitions, so it sees what was really
// created when the file was set up.
TEST_F(ReferenceTablesTest, OnlyThePropertyAndLocationTablesCarryIndexes) {
    // SQLite keeps its automatic indexes for PRIMARY KEY and UNIQUE constraints in the same table
    // with a NULL sql. The condition leaves those out, and it also makes it sound to read the sql
    // column below without testing for a value.
    const SqlRows indexes = select(
        "SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
        "ORDER BY name");
    QStringList found;
    for (const SqlRow& row : indexes) {
        found << *row.text("tbl_name") + QStringLiteral(": ") + *row.text("sql");
    }
    // The order is that of the index names, not of the tables: health_and_safety_location,
    // max_lat, max_long, min_lat, min_long, property_location. The whole database is searched, so
    // an index on any other table has to be added here too. The statements are compared as text,
    // spacing included.
    EXPECT_EQ(found,
              QStringList({
                  "health_and_safety_staging_schema: CREATE INDEX health_and_safety_location "
                  "ON health_and_safety_staging_schema (location_id)",
                  "location_schema: CREATE INDEX max_lat ON location_schema (lat_max)",
                  "location_schema: CREATE INDEX max_long ON location_schema (long_max)",
                  "location_schema: CREATE INDEX min_lat ON location_schema (lat_min)",
                  "location_schema: CREATE INDEX min_long ON location_schema (long_min)",
                  "property_schema: CREATE INDEX property_location ON property_schema "
                  "(location_id)",
              }));
}

// Works in three steps: an insert of nothing has to name each required column, an insert of just
// the required values has to fill the rest, and a null given on purpose has to be refused where
// the column does not allow it.
TEST_F(ReferenceTablesTest, RequiredValuesAndDefaultsFollowEachTable) {
    struct Case {
        // Fields are written as in the row classes, erpInstanceId and not erp_instance_id, since
        // the error message uses those names.
        QString table;
        QStringList missingWhenEmpty;  // in the table's column order
    };
    // The cases follow from the lists above. The live and staging property tables need the same
    // five fields, but the message of the twin starts with isActive and ends with the key.
    // staging_contact_schema needs the key alone: its other columns are nullable or, like
    // is_active, have a default.
    const Case cases[] = {
        {"property_schema", {"erpInstanceId", "id", "isActive", "area", "locationId"}},
        {"staging_property_schema", {"isActive", "area", "locationId", "erpInstanceId", "id"}},
        {"staging_contact_schema", {"erpInstanceId", "id"}},
        {"staging_register_contact_schema", {"registerId", "contactId", "erpInstanceId", "id"}},
        {"enterprise_job_schema", {"erpInstanceId", "id", "enterpriseJobGroupId"}},
        {"staging_enterprise_job_schema", {"enterpriseJobGroupId", "erpInstanceId", "id"}},
        {"staging_enterprise_job_location_schema",
         {"enterpriseJobId", "locationId", "erpInstanceId", "id"}},
        {"job_resource_booking_schema", {"erpInstanceId", "id"}},
        {"staging_location_external_renderer_schema",
         {"externalRendererId", "erpInstanceId", "id"}},
        {"location_schema", {"erpInstanceId", "id"}},
        {"staging_species_schema", {"uniqueKey", "erpInstanceId", "id"}},
        {"staging_species_name_schema", {"speciesId", "erpInstanceId", "id"}},
        {"regional_species_schema",
         {"erpInstanceId", "id", "uniqueKey", "isRegionallyDistinctive"}},
        {"staging_species_kingdom_schema", {"erpInstanceId", "id"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.table.toStdString());
        const TableDefinition& table = *definitionsOf({test.table}).front();
        QString expected;
        // One line for each missing field, in table order, each closed by a line break. As the
        // message is compared to its end, an extra field reported after these fails the test as
        // well.
        for (const QString& field : test.missingWhenEmpty) {
            expected += QStringLiteral("• ") + field + QStringLiteral(": ")
                        + TableDefinition::kRequired + QLatin1Char('\n');
        }
        try {
            // The insert has to throw. If it returns, the next line records a failure; an
            // exception of another type leaves the test, which GoogleTest reports as a failure
            // too.
            insert(table, {});
            ADD_FAILURE() << "inserted nothing at all";
        } catch (const InvalidDataException& error) {
            EXPECT_TRUE(error.message().endsWith(QStringLiteral("because: \n") + expected))
                << error.message().toStdString();
        }
        // The same empty values pass when verify() is given false: absent fields are then not
        // reported, and only values that are present are judged. The null check further down
        // relies on this.
        EXPECT_TRUE(table.verify({}, false).empty());
    }

    // The required values alone: is_active takes 1 where it has a default, the rest NULL.
    empty("register_schema");
    // Just the three fields that are NOT NULL without a default are set. The table was emptied, so
    // the first row read back is this one.
    RegisterSchemaCompanion values;
    values.erpInstanceId = std::int64_t{1};
    values.id = std::int64_t{2};
    values.registerGroupId = std::int64_t{3};
    finish(db().registerSchema().insert(values));
    const DB_Register row = finish(db().registerSchema().select()).front();
    EXPECT_TRUE(row.isActive);
    EXPECT_EQ(row.name, std::nullopt);
    EXPECT_EQ(row.issuedDate, std::nullopt);
    // The keys come in the order of the table's columns, and fields without a value are written as
    // null rather than left out. Comparing the dumped text checks both.
    EXPECT_EQ(row.toJson().dump(),
              R"({"erpInstanceId":1,"id":2,"isActive":true,"registerGroupId":3,)"
              R"("registerTypeId":null,"registerSubTypeId":null,"recordClassificationId":null,)"
              R"("name":null,"description":null,"status":null,"issuedDate":null,)"
              R"("expiryDate":null,"surrenderedDate":null})");

    // A present null is refused even where the column has a default.
    LocationSchemaCompanion location;
    location.erpInstanceId = std::int64_t{1};
    location.id = std::int64_t{2};
    // The values are keyed by the column's position in the live table: 0 is erp_instance_id, 1 is
    // id and 2 is is_active, which gets the null. Moving a column of location_schema changes what
    // these numbers point at.
    const InsertValues nullActive = {{0, std::int64_t{1}}, {1, std::int64_t{2}}, {2, SqlValue()}};
    EXPECT_EQ(db().locationSchema().tableDefinition()->verify(nullActive, false),
              (VerificationReport{{"isActive", TableDefinition::kNotNullable}}));
    // An optional without a value is still a value that was set, unlike a field never assigned. So
    // three values are to be inserted: the two keys and colour, the last as NULL.
    location.colour = std::optional<QString>();
    EXPECT_EQ(location.toInsertValues().size(), 3u) << "a present null colour is written";
}

// The text and JSON forms follow the column order of their own table, so a live row and its twin
// may read differently. The expected strings are literal: any change of order or of a field's name
// shows here.
TEST_F(ReferenceTablesTest, TextAndJsonFormsFollowEachTablesOwnOrder) {
    const DB_SpeciesKingdom kingdom{
        .name = "Plantae", .isActive = true, .erpInstanceId = 3, .id = 7};
    const DB_StagingSpeciesKingdom stagedKingdom{
        .name = "Plantae", .isActive = true, .erpInstanceId = 3, .id = 7};
    // C++ wants designated initialisers in the order in which the fields are declared, so this row
    // compiles only while speciesId and nameType come before name. The same holds for the other
    // rows built this way.
    const DB_StagingSpeciesName name{.speciesId = 4,
                                     .nameType = std::nullopt,
                                     .name = "Kauri",
                                     .isActive = false,
                                     .erpInstanceId = 1,
                                     .id = 2};
    // contactType is left out and so has no value, which toString() shows as null. It also lowers
    // the number of insert values: the table has six columns, and the case below expects five.
    const DB_StagingRegisterContact contact{
        .isActive = true, .registerId = 5, .contactId = 6, .erpInstanceId = 1, .id = 9};
    // A companion tells three states apart, and this one has them all: contactId with a value,
    // contactType set to null, and the rest never set. They print as Value(8), Value(null) and
    // Value.absent(). Its text ends with rowid, which the row classes do not show.
    StagingContactPropertySchemaCompanion link;
    link.contactId = std::int64_t{8};
    link.contactType = std::optional<QString>();
    struct Case {
        QString form;
        QString expected;
    };
    const Case cases[] = {
        {kingdom.toString(),
         "DB_SpeciesKingdom(name: Plantae, isActive: true, erpInstanceId: 3, id: 7)"},
        {stagedKingdom.toString(),
         "DB_StagingSpeciesKingdom(name: Plantae, isActive: true, erpInstanceId: 3, id: 7)"},
        {name.toString(),
         "DB_StagingSpeciesName(speciesId: 4, nameType: null, name: Kauri, isActive: false, "
         "erpInstanceId: 1, id: 2)"},
        {QString::fromStdString(name.toJson().dump()),
         R"({"speciesId":4,"nameType":null,"name":"Kauri","isActive":false,"erpInstanceId":1,"id":2})"},
        {contact.toString(),
         "DB_StagingRegisterContact(isActive: true, registerId: 5, contactId: 6, "
         "contactType: null, erpInstanceId: 1, id: 9)"},
        {link.toString(),
         "StagingContactPropertySchemaCompanion(contactId: Value(8), propertyId: Value.absent(), "
         "contactType: Value(null), isActive: Value.absent(), erpInstanceId: Value.absent(), "
         "id: Value.absent(), rowid: Value.absent())"},
        {QString::number(contact.toInsertValues().size()), "5"},
    };
    // Every form was worked out when the array was built, so the loop only compares, and one
    // failure does not keep the others from being checked.
    for (const Case& test : cases) {
        EXPECT_EQ(test.form, test.expected);
    }

    // Before the epoch: -1.5 s is stored as -1 and read back as -1 s; its JSON is -1500.
    empty("register_schema");
    // A date before 1970 shows which way the fraction is dropped. Cutting -1.5 towards zero gives
    // -1, while rounding down would give -2; for a later date both ways agree and the test would
    // prove nothing.
    DB_Register early{.erpInstanceId = 1, .id = 1, .isActive = true, .registerGroupId = 1};
    early.issuedDate = DateTime::fromMicrosecondsSinceEpoch(-1'500'000, true);
    // JSON counts in milliseconds and the column in whole seconds: -1,500,000 microseconds are
    // -1500 in JSON, but after a trip through the table only -1000 is left.
    EXPECT_EQ(early.toJson()["issuedDate"], -1500);
    finish(db().registerSchema().insert(early));
    // Read by plain SQL, so that the stored number is seen without the conversion the row class
    // makes.
    EXPECT_EQ(select("SELECT issued_date AS d FROM register_schema").front().integer("d"), -1);
    const DB_Register stored = finish(db().registerSchema().select()).front();
    EXPECT_EQ(stored.toJson()["issuedDate"], -1000);
    // The column holds only a number of seconds, so whether the date was UTC is not kept, and it
    // comes back as not UTC.
    EXPECT_FALSE(stored.issuedDate->isUtc());
}

// Looks at the planner's choice first without and then with statistics, and last at the rows
// themselves, so that an index that is used but gives other rows is caught too.
TEST_F(ReferenceTablesTest, AnExtentQueryOnManyLocationsUsesTheBoundingBoxIndexes) {
    // An empty or tiny table would say little about ANALYZE or the extent. The count is asserted
    // because everything after it rests on the rows being there.
    generateLocations(100'000);
    ASSERT_EQ(count("location_schema"), 100'000);
    // Two boxes overlap when each begins before the other ends, hence the crossed comparisons: the
    // location's maximum against the extent's minimum and the other way round. A location at
    // latitude -41.3005 lies outside, but its box reaches to -41.2995, which is at least -41.3, so
    // it counts. Comparing the centre alone would lose it.
    const QString extent = QStringLiteral(
        "SELECT * FROM location_schema WHERE lat_max >= -41.3 AND lat_min <= -41.2 "
        "AND long_max >= 174.7 AND long_min <= 174.8");
    // SQLite describes such a step as USING INDEX with the index's name, and any of the four will
    // do: each bounds one side only, and which one wins is up to the planner. A full scan of the
    // table, or a search by the key's automatic index, does not match.
    const QString plain = plan(extent);
    EXPECT_TRUE(plain.contains(QRegularExpression("USING INDEX (min|max)_(lat|long)")))
        << plain.toStdString();

    // Scoped to an ERP instance, the key's first column competes; with the file's statistics
    // the planner still takes a bounding-box index.
    const QString scoped = extent + QStringLiteral(" AND erp_instance_id = 1");
    // ANALYZE has to run after the rows are written and before the plan is asked for. It counts
    // how many rows share a key value; nine in ten locations are of instance 1, so its statistics
    // show that the key's first column narrows the search very little.
    finish(db().executeScript(QStringLiteral("ANALYZE;")));
    const QString analysed = plan(scoped);
    EXPECT_TRUE(analysed.contains(QRegularExpression("USING INDEX (min|max)_(lat|long)")))
        << analysed.toStdString();

    // The index gives the same rows as a scan.
    const std::int64_t indexed =
        select(QStringLiteral("SELECT count(*) AS n FROM (%1)").arg(scoped))
            .front()
            .integer("n")
            .value_or(-1);
    // NOT INDEXED forbids SQLite to use an index on the table, which makes this count independent
    // of the one above. The conditions are those of the scoped query written out again, so a
    // change to the extent has to be made in both places.
    const std::int64_t scanned =
        select(QStringLiteral("SELECT count(*) AS n FROM location_schema NOT INDEXED WHERE "
                              "lat_max >= -41.3 AND lat_min <= -41.2 AND long_max >= 174.7 AND "
                              "long_min <= 174.8 AND erp_instance_id = 1"))
            .front()
            .integer("n")
            .value_or(-1);
    EXPECT_EQ(indexed, scanned);
    // Equal counts are not enough: two empty results would agree, and so would two missing values,
    // both read as -1.
    EXPECT_GT(indexed, 0);
    // The 100,000 rows would slow down or mislead later tests on the same database. The statistics
    // go as well, since ANALYZE writes them into the file and they would describe rows that are
    // gone.
    empty("location_schema");
    finish(db().executeScript(QStringLiteral("DELETE FROM sqlite_stat1;")));
}

// Covers what queries built by hand rely on: finding a column by its SQL name, naming it with its
// table, and doing the same under another table name.
TEST_F(ReferenceTablesTest, TableObjectsFindTheirColumnsByNameAndUnderAnAlias) {
    const $LocationSchemaTable& locations = db().locationSchema();
    ASSERT_TRUE(locations.columnNamed("erp_instance_id").has_value());
    EXPECT_EQ(locations.columnNamed("erp_instance_id")->qualifiedName(),
              R"("location_schema"."erp_instance_id")");
    EXPECT_FALSE(locations.columnNamed("erpInstanceId").has_value()) << "SQL names only";

    // In an SQLite upsert, excluded is the name of the row that could not be inserted. The alias
    // changes the name columns are qualified with, while actualTableName() still gives the table
    // behind it.
    const $LocationSchemaTable excluded = locations.createAlias("excluded");
    EXPECT_EQ(excluded.aliasedName(), "excluded");
    EXPECT_EQ(excluded.actualTableName(), "location_schema");
    EXPECT_EQ(excluded.latMin().qualifiedName(), R"("excluded"."lat_min")");
    // 24 is the two key columns and the 22 listed for location_schema above; a new column there
    // changes this number too.
    EXPECT_EQ(excluded.columns().size(), 24u);
    // The alias counts in a comparison: the same table under another name is a different one,
    // while two separate objects with the same alias are equal.
    EXPECT_FALSE(excluded == locations);
    EXPECT_TRUE(locations.createAlias("excluded") == excluded);

    // Shared data access reaches the key of any reference table through its base.
    const CompositeKeyTable& species = db().stagingSpeciesSchema();
    EXPECT_EQ(species.erpInstanceId().qualifiedName(),
              R"("staging_species_schema"."erp_instance_id")");
    EXPECT_EQ(species.id().name(), "id");
}

// Registers one database, reads every accessor, then registers a second and reads them all again.
// The order is what matters: the first round makes the species accessors keep their tables, the
// second shows which accessors kept them and which followed the locator. A species accessor that
// still holds a table of some other database fails in the first round.
TEST_F(ReferenceTablesTest, EveryAccessorGivesItsTableOfTheRegisteredDatabase) {
    // Species accessors keep the first table they read; the others look again each time.
    static const std::shared_ptr<OfflineDatabase> first = sharedDb();
    sl().reset();
    // Being static, first needs no capture in this lambda. It also outlives the test, so the
    // tables that the species accessors go on holding stay valid.
    sl().registerLazySingleton<OfflineDatabase>([] { return first; });
    // Every table has a type of its own, so both readers give a plain address and one loop can
    // compare them all. What is checked is identity: the accessor has to return the very member of
    // that database, not an equal table.
    struct Accessor {
        const char* name;
        std::function<const void*()> read;
        std::function<const void*(const OfflineDatabase&)> member;
        bool keptFromFirstRead;
    };
// Builds one entry from the accessor's name, the matching member and whether it is kept. The name
// is also turned into text for the failure message. Both functions are lambdas, so nothing is read
// from DB until the loops call them; reading while the array is built would make the species
// accessors keep their tables too early.
#define TARNWELL_ACCESSOR(accessor, table, kept)              \
    Accessor {                                                \
#accessor, [] {                                       \
            return static_cast<const void*>(&DB::accessor()); \
        }, [](const OfflineDatabase& d) {                     \
            return static_cast<const void*>(&d.table());      \
        }, kept                                               \
    }
    // Names follow DB as it is, with mixed styles such as staging_locationType, and register_ has
    // an underscore because register is a C++ keyword. A new table needs two entries, live and
    // staging.
    const Accessor accessors[] = {
        TARNWELL_ACCESSOR(property, propertySchema, false),
        TARNWELL_ACCESSOR(staging_property, stagingPropertySchema, false),
        TARNWELL_ACCESSOR(contact, contactSchema, false),
        TARNWELL_ACCESSOR(staging_contact, stagingContactSchema, false),
        TARNWELL_ACCESSOR(contact_property, contactPropertySchema, false),
        TARNWELL_ACCESSOR(staging_contact_property, stagingContactPropertySchema, false),
        TARNWELL_ACCESSOR(record_classification, recordClassificationSchema, false),
        TARNWELL_ACCESSOR(staging_record_classification, stagingRecordClassificationSchema, false),
        TARNWELL_ACCESSOR(register_, registerSchema, false),
        TARNWELL_ACCESSOR(staging_register, stagingRegisterSchema, false),
        TARNWELL_ACCESSOR(register_location, registerLocationSchema, false),
        TARNWELL_ACCESSOR(staging_register_location, stagingRegisterLocationSchema, false),
        TARNWELL_ACCESSOR(register_contact, registerContactSchema, false),
        TARNWELL_ACCESSOR(staging_register_contact, stagingRegisterContactSchema, false),
        TARNWELL_ACCESSOR(register_group, registerGroupSchema, false),
        TARNWELL_ACCESSOR(staging_register_group, stagingRegisterGroupSchema, false),
        TARNWELL_ACCESSOR(register_sub_type, registerSubTypeSchema, false),
        TARNWELL_ACCESSOR(staging_register_sub_type, stagingRegisterSubTypeSchema, false),
        TARNWELL_ACCESSOR(register_type, registerTypeSchema, false),
        TARNWELL_ACCESSOR(staging_register_type, stagingRegisterTypeSchema, false),
        TARNWELL_ACCESSOR(enterprise_job, enterpriseJobSchema, false),
        TARNWELL_ACCESSOR(staging_enterprise_job, stagingEnterpriseJobSchema, false),
        TARNWELL_ACCESSOR(enterprise_job_group, enterpriseJobGroupSchema, false),
        TARNWELL_ACCESSOR(staging_enterprise_job_group, stagingEnterpriseJobGroupSchema, false),
        TARNWELL_ACCESSOR(enterprise_job_type, enterpriseJobTypeSchema, false),
        TARNWELL_ACCESSOR(staging_enterprise_job_type, stagingEnterpriseJobTypeSchema, false),
        TARNWELL_ACCESSOR(enterprise_job_sub_type, enterpriseJobSubTypeSchema, false),
        TARNWELL_ACCESSOR(staging_enterprise_job_sub_type, stagingEnterpriseJobSubTypeSchema,
                          false),
        TARNWELL_ACCESSOR(enterprise_job_contact, enterpriseJobContactSchema, false),
        TARNWELL_ACCESSOR(staging_enterprise_job_contact, stagingEnterpriseJobContactSchema, false),
        TARNWELL_ACCESSOR(enterprise_job_location, enterpriseJobLocationSchema, false),
        TARNWELL_ACCESSOR(staging_enterprise_job_location, stagingEnterpriseJobLocationSchema,
                          false),
        TARNWELL_ACCESSOR(plan_component, planComponentSchema, false),
        TARNWELL_ACCESSOR(staging_plan_component, stagingPlanComponentSchema, false),
        TARNWELL_ACCESSOR(plan_component_type, planComponentTypeSchema, false),
        TARNWELL_ACCESSOR(staging_plan_component_type, stagingPlanComponentTypeSchema, false),
        TARNWELL_ACCESSOR(jobResourceBooking, jobResourceBookingSchema, false),
        TARNWELL_ACCESSOR(staging_JobResourceBooking, stagingJobResourceBookingSchema, false),
        TARNWELL_ACCESSOR(location, locationSchema, false),
        TARNWELL_ACCESSOR(staging_location, stagingLocationSchema, false),
        TARNWELL_ACCESSOR(location_type, locationTypeSchema, false),
        TARNWELL_ACCESSOR(staging_locationType, stagingLocationTypeSchema, false),
        TARNWELL_ACCESSOR(locationTypeAttribute, locationTypeAttributeSchema, false),
        TARNWELL_ACCESSOR(staging_locationTypeAttribute, stagingLocationTypeAttributeSchema, false),
        TARNWELL_ACCESSOR(locationAttribute, locationAttributeSchema, false),
        TARNWELL_ACCESSOR(staging_locationAttribute, stagingLocationAttributeSchema, false),
        TARNWELL_ACCESSOR(locationExternalRenderer, locationExternalRendererSchema, false),
        TARNWELL_ACCESSOR(staging_locationExternalRenderer, stagingLocationExternalRendererSchema,
                          false),
        TARNWELL_ACCESSOR(species, speciesSchema, true),
        TARNWELL_ACCESSOR(staging_species, stagingSpeciesSchema, true),
        TARNWELL_ACCESSOR(species_class, speciesClassSchema, true),
        TARNWELL_ACCESSOR(staging_species_class, stagingSpeciesClassSchema, true),
        TARNWELL_ACCESSOR(species_common_group_name, speciesCommonGroupNameSchema, true),
        TARNWELL_ACCESSOR(staging_species_common_group_name, stagingSpeciesCommonGroupNameSchema,
                          true),
        TARNWELL_ACCESSOR(species_conservation_status, speciesConservationStatusSchema, true),
        TARNWELL_ACCESSOR(staging_species_conservation_status,
                          stagingSpeciesConservationStatusSchema, true),
        TARNWELL_ACCESSOR(species_family, speciesFamilySchema, true),
        TARNWELL_ACCESSOR(staging_species_family, stagingSpeciesFamilySchema, true),
        TARNWELL_ACCESSOR(species_genus, speciesGenusSchema, true),
        TARNWELL_ACCESSOR(staging_species_genus, stagingSpeciesGenusSchema, true),
        TARNWELL_ACCESSOR(habitat, habitatSchema, true),
        TARNWELL_ACCESSOR(staging_habitat, stagingHabitatSchema, true),
        TARNWELL_ACCESSOR(species_iucn_category, speciesIucnCategorySchema, true),
        TARNWELL_ACCESSOR(staging_species_iucn_category, stagingSpeciesIucnCategorySchema, true),
        TARNWELL_ACCESSOR(species_kingdom, speciesKingdomSchema, true),
        TARNWELL_ACCESSOR(staging_species_kingdom, stagingSpeciesKingdomSchema, true),
        TARNWELL_ACCESSOR(species_national_category, speciesNationalCategorySchema, true),
        TARNWELL_ACCESSOR(staging_species_national_category, stagingSpeciesNationalCategorySchema,
                          true),
        TARNWELL_ACCESSOR(species_national_threat_category, speciesNationalThreatCategorySchema,
                          true),
        TARNWELL_ACCESSOR(staging_species_national_threat_category,
                          stagingSpeciesNationalThreatCategorySchema, true),
        TARNWELL_ACCESSOR(species_order, speciesOrderSchema, true),
        TARNWELL_ACCESSOR(staging_species_order, stagingSpeciesOrderSchema, true),
        TARNWELL_ACCESSOR(species_phylum, speciesPhylumSchema, true),
        TARNWELL_ACCESSOR(staging_species_phylum, stagingSpeciesPhylumSchema, true),
        TARNWELL_ACCESSOR(regional_species_context, regionalSpeciesContextSchema, true),
        TARNWELL_ACCESSOR(staging_regional_species_context, stagingRegionalSpeciesContextSchema,
                          true),
        TARNWELL_ACCESSOR(regional_pest_management_status, regionalPestManagementStatusSchema,
                          true),
        TARNWELL_ACCESSOR(staging_regional_pest_management_status,
                          stagingRegionalPestManagementStatusSchema, true),
        TARNWELL_ACCESSOR(regional_species, regionalSpeciesSchema, true),
        TARNWELL_ACCESSOR(staging_regional_species, stagingRegionalSpeciesSchema, true),
        TARNWELL_ACCESSOR(regional_species_pest_management_status,
                          regionalSpeciesPestManagementStatusSchema, true),
        TARNWELL_ACCESSOR(staging_regional_species_pest_management_status,
                          stagingRegionalSpeciesPestManagementStatusSchema, true),
        TARNWELL_ACCESSOR(regional_species_threat_category, regionalSpeciesThreatCategorySchema,
                          true),
        TARNWELL_ACCESSOR(staging_regional_species_threat_category,
                          stagingRegionalSpeciesThreatCategorySchema, true),
        TARNWELL_ACCESSOR(regional_species_threat_status, regionalSpeciesThreatStatusSchema, true),
        TARNWELL_ACCESSOR(staging_regional_species_threat_status,
                          stagingRegionalSpeciesThreatStatusSchema, true),
        TARNWELL_ACCESSOR(species_habitat, speciesHabitatSchema, true),
        TARNWELL_ACCESSOR(staging_species_habitat, stagingSpeciesHabitatSchema, true),
        TARNWELL_ACCESSOR(species_name, speciesNameSchema, true),
        TARNWELL_ACCESSOR(staging_species_name, stagingSpeciesNameSchema, true),
        TARNWELL_ACCESSOR(species_wetland_status, speciesWetlandStatusSchema, true),
        TARNWELL_ACCESSOR(staging_species_wetland_status, stagingSpeciesWetlandStatusSchema, true),
    };
#undef TARNWELL_ACCESSOR
    // 92 is 46 tables with their twins: 19 in the enterprise job list, 5 in the location list and
    // 22 in the species list. Only the 44 species entries are marked as kept. This catches an
    // entry lost from the array, which the loops could not notice.
    EXPECT_EQ(std::size(accessors), 92u);
    for (const Accessor& accessor : accessors) {
        EXPECT_EQ(accessor.read(), accessor.member(*first)) << accessor.name;
    }
    // Only the addresses of its tables are used and no statement is run on it, so an opener
    // without settings is enough.
    auto second = std::make_shared<OfflineDatabase>(
        std::make_unique<TestOpener>(std::make_shared<TestOpener::Shared>()));
    sl().reset();
    sl().registerLazySingleton<OfflineDatabase>([second] { return second; });
    for (const Accessor& accessor : accessors) {
        // For species the expected table is still that of the first database, though the locator
        // now gives the second. For the other 48 accessors it is the second one's, which shows
        // that they ask again at every call.
        EXPECT_EQ(accessor.read(),
                  accessor.keptFromFirstRead ? accessor.member(*first) : accessor.member(*second))
            << accessor.name;
    }
    // Leaves the locator empty, so that a later test has to register its own database and cannot
    // pick up the second one by chance.
    sl().reset();
}

}  // namespace tarnwell::testing
