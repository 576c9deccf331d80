/*
 * Checks the schema snapshots of versions 2 to 19 from several sides: entity order, table layouts,
 * column order, constraints, lazy building, and agreement with the live database and the migration
 * steps. The helpers reduce snapshots to lists of names or operations, so that a failed comparison
 * prints readable text. For the migration check, differences derives operations from two
 * neighbouring snapshots and described turns both these and the declared ones into sorted text.
 * The expected values are written out by hand in tables, which have to grow with each new schema
 * version.
 */
#include <algorithm>

#include "core/data/datasource/db/offline/migration_steps.h"
#include "generated/offline/schema_versions.h"
#include "core/data/datasource/db/offline/schema_fixture.h"

namespace tarnwell::testing {

namespace {

// Reports a missing version but still returns the null pointer, since ASSERT cannot be used in a
// function with a result. Callers dereference the result directly, so they have to ask for a
// version that exists.
std::unique_ptr<VersionedSchema> schema(int version, IQueryExecutor& database) {
    auto snapshot = SchemaVersions::create(version, database);
    EXPECT_NE(snapshot, nullptr) << version;
    return snapshot;
}

// Keeps the order of entities(), tables and indexes alike, because the tests compare positions as
// well as names.
QStringList entityNames(const VersionedSchema& schema) {
    QStringList names;
    for (const SchemaEntity* entity : schema.entities()) {
        names << entity->entityName();
    }
    return names;
}

QStringList columnNames(const TableSnapshot& table) {
    QStringList names;
    for (const ColumnDefinition& column : table.definition().columns) {
        names << column.name;
    }
    return names;
}

// Order and length both count: the four-iterator form of std::equal returns false for lists of
// different length instead of reading past the shorter one. Columns are compared by their SQL
// text, so one that keeps its name but changes its definition is different.
bool sameColumns(const std::vector<ColumnDefinition>& a, const std::vector<ColumnDefinition>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ColumnDefinition& x, const ColumnDefinition& y) {
                          return x.definitionSql() == y.definitionSql();
                      });
}

// What a step has to do to turn one snapshot into the next, told from the two alone.
std::vector<MigrationOperation> differences(const VersionedSchema& older,
                                            const VersionedSchema& newer) {
    using Kind = MigrationOperation::Kind;
    // Operations come out in the entity order of the newer snapshot. Only its tables are walked,
    // so the possible results are create, rebuild, drop column and rename column.
    std::vector<MigrationOperation> operations;
    for (const SchemaEntity* entity : newer.entities()) {
        const TableDefinition* target = entity->tableDefinition();
        // Entities without a table definition, such as the indexes, take no part in the
        // comparison.
        if (target == nullptr) {
            continue;
        }
        const TableSnapshot* before = older.table(target->name);
        if (before == nullptr) {
            operations.push_back({Kind::createTable, target->name});
            continue;
        }
        const TableDefinition& source = before->definition();
        // A table counts as unchanged only if its table constraints match too; a new UNIQUE clause
        // over the same columns is a change.
        if (sameColumns(source.columns, target->columns)
            && source.tableConstraints == target->tableConstraints) {
            continue;
        }
        // Holds the source's own definitions in source order, not the target's. Comparing it with
        // the target therefore shows whether the surviving columns were also altered or moved.
        std::vector<ColumnDefinition> kept;
        QStringList dropped;
        for (const ColumnDefinition& column : source.columns) {
            if (target->indexOf(column.name) >= 0) {
                kept.push_back(column);
            } else {
                dropped << column.name;
            }
        }
        QStringList added;
        for (const ColumnDefinition& column : target->columns) {
            if (source.indexOf(column.name) < 0) {
                added << column.name;
            }
        }
        // A plain drop needs one lost column, no new one and the rest untouched: (a, b, c) to (a,
        // c) qualifies, while (a, b, c) to (c, a) does not and becomes a rebuild.
        if (added.isEmpty() && dropped.size() == 1 && sameColumns(kept, target->columns)) {
            operations.push_back({Kind::dropColumn, target->name, dropped});
        } else if (added.size() == 1 && dropped.size() == 1
                   && source.indexOf(dropped[0]) == target->indexOf(added[0])) {
            // One name gone and one new name at the same index is read as a rename: (id, old,
            // name) to (id, fresh, name) has both at index 1 and gives the pair old, fresh. At
            // different indexes the same change would be a rebuild.
            operations.push_back({Kind::renameColumn, target->name, {dropped[0], added[0]}});
        } else {
            // Lists the new columns only. From version 14 to 15 location_type_schema is reordered
            // and gains one column, giving "rebuild location_type_schema
            // (supports_request_for_change)". The list is empty when columns were merely moved or
            // redefined.
            operations.push_back({Kind::rebuildTable, target->name, added});
        }
    }
    return operations;
}

QString describe(const MigrationOperation& operation) {
    // Indexed by the numeric value of Kind, so the texts must stay in the order of that enum, and
    // a new kind needs its entry here.
    const char* kinds[] = {"create", "rebuild", "drop", "drop column", "rename column"};
    return QString::fromLatin1(kinds[static_cast<int>(operation.kind)]) + QLatin1Char(' ')
           + operation.table + QStringLiteral(" (") + operation.columns.join(QStringLiteral(", "))
           + QLatin1Char(')');
}

// Sorting removes the order of the operations, which differs between a walk through the entities
// and a hand-ordered step. Duplicates stay, so an operation listed twice still shows up as a
// difference.
QStringList described(const std::vector<MigrationOperation>& operations) {
    QStringList texts;
    for (const MigrationOperation& operation : operations) {
        texts << describe(operation);
    }
    texts.sort();
    return texts;
}

}  // namespace

class SchemaSnapshotTest : public SchemaTest {
protected:
    // Snapshots read nothing from the file, so this connection never opens.
    std::unique_ptr<LazyDatabase> unopened = plain(path());
};

// Entity counts include the six indexes, so 101 entities are 95 tables. Version 4 adds 13 tables,
// version 5 adds four and version 11 adds two, which leads to 114, 118 and 120.
TEST_F(SchemaSnapshotTest, EachVersionHoldsItsTablesFollowedByTheSixIndexes) {
    const QStringList indexes{"health_and_safety_location",
                              "property_location",
                              "min_lat",
                              "min_long",
                              "max_lat",
                              "max_long"};
    const struct {
        int first, last;
        int entities;
        // Moves by the same 13, 4 and 2 as the entity count, because the new tables stand ahead of
        // the species tables.
        int speciesRunStart;  // counting from 1
    } cases[] = {{2, 3, 101, 52}, {4, 4, 114, 65}, {5, 10, 118, 69}, {11, 19, 120, 71}};
    for (const auto& range : cases) {
        for (int version = range.first; version <= range.last; ++version) {
            SCOPED_TRACE(version);
            const QStringList names = entityNames(*schema(version, *unopened));
            // Has to be fatal, because the fixed positions read below would lie outside a shorter
            // list.
            ASSERT_EQ(names.size(), range.entities);
            EXPECT_EQ(names.mid(names.size() - 6), indexes);
            // Turns the position counted from 1 into a list index.
            const int start = range.speciesRunStart - 1;
            EXPECT_EQ(names[start], "species_schema");
            // The species run is 44 tables long and ends right before the indexes: in version 2 it
            // covers positions 52 to 95. Only its two ends are checked here.
            EXPECT_EQ(names[start + 43], "staging_species_wetland_status_schema");
        }
    }
    // The versions just outside the range give a null pointer. They call create directly, because
    // the schema helper would report the null as a failure.
    EXPECT_EQ(SchemaVersions::create(1, *unopened), nullptr);
    EXPECT_EQ(SchemaVersions::create(20, *unopened), nullptr);
}

// Adding 1 gives positions counted from 1, and turns the -1 for a missing name into 0, which
// matches none of the expected values. In version 11 job_schema references form_schema and follows
// it; in version 12 that reference is gone and form_schema moves from 13 to 19. Only the tables in
// between shift, so staging_form_schema stays at 20.
TEST_F(SchemaSnapshotTest, FormTableMovesInTheEntityOrderAtVersionTwelve) {
    const QStringList eleven = entityNames(*schema(11, *unopened));
    const QStringList twelve = entityNames(*schema(12, *unopened));
    EXPECT_EQ(eleven.indexOf("form_schema") + 1, 13);
    EXPECT_EQ(eleven.indexOf("job_schema") + 1, 14);
    EXPECT_EQ(twelve.indexOf("form_schema") + 1, 19);
    EXPECT_EQ(twelve.indexOf("job_schema") + 1, 13);
    EXPECT_EQ(twelve.indexOf("staging_form_schema") + 1, 20);
    EXPECT_EQ(eleven.indexOf("staging_form_schema") + 1, 20);
}

// Compares names and order only, not definitions; the live tables may differ from the snapshot in
// detail, as the reference on user_id in job_staging_schema does. The number 19 has to follow the
// newest version.
TEST_F(SchemaSnapshotTest, NewestSnapshotNamesTheLiveEntitiesInTheirOrder) {
    // Listing the entities runs no statement, so the database file is not opened for this.
    auto database = offline(path(QStringLiteral("never-opened.sqlite")));
    QStringList live;
    for (const SchemaEntity* entity : database->allSchemaEntities()) {
        live << entity->entityName();
    }
    EXPECT_EQ(entityNames(*schema(19, *unopened)), live);
}

// The layout of every table in every version, as the snapshot model lists them.
TEST_F(SchemaSnapshotTest, EveryTableHasTheLayoutOfItsVersion) {
    struct Layout {
        // Both version bounds are inclusive. The shape number is matched against the layout name,
        // so 28 stands for "Shape28", and columns is the number of columns expected with it.
        int first, last, shape, columns;
    };
    // Shared by the many four-column tables present in all versions. Tables that use the same
    // shape but start later spell out their own range.
    const std::vector<Layout> always28{{2, 19, 28, 4}};
    // Each row gives tables that share one history. Ranges within a row must not overlap, as the
    // first match wins, and a gap means that the table is absent. A shape may return:
    // map_layer_schema has Shape9 in version 2, Shape34 in version 3 and Shape9 again from version
    // 4.
    const struct {
        std::vector<const char*> tables;
        std::vector<Layout> layouts;
    } rows[] = {
        {{"tenant_schema"}, {{2, 19, 0, 3}}},
        {{"health_and_safety_schema", "health_and_safety_staging_schema"}, {{2, 19, 1, 6}}},
        {{"erp_instance_schema"}, {{2, 19, 2, 4}}},
        {{"dataset_schema"}, {{2, 19, 3, 2}}},
        {{"sync_control_schema"}, {{2, 19, 4, 5}}},
        {{"user_schema"}, {{2, 19, 5, 3}}},
        {{"registration_schema"}, {{2, 19, 6, 9}}},
        {{"property_schema", "staging_property_schema"}, {{2, 19, 7, 8}}},
        {{"user_layer_selection_schema"}, {{2, 19, 8, 5}}},
        {{"map_layer_schema"}, {{2, 2, 9, 6}, {3, 3, 34, 7}, {4, 19, 9, 6}}},
        {{"job_schema", "job_staging_schema"},
         {{2, 5, 11, 21}, {6, 15, 43, 23}, {16, 18, 53, 24}, {19, 19, 57, 25}}},
        {{"contact_schema", "staging_contact_schema"}, {{2, 17, 12, 8}, {18, 19, 56, 9}}},
        {{"contact_property_schema", "staging_contact_property_schema"}, {{2, 19, 13, 6}}},
        {{"form_schema", "staging_form_schema"},
         {{2, 3, 10, 4}, {4, 7, 35, 5}, {8, 8, 46, 6}, {9, 19, 47, 7}}},
        {{"form_history_schema"}, {{2, 3, 14, 7}, {4, 19, 36, 8}}},
        {{"job_form_part_schema"}, {{4, 8, 37, 6}, {9, 15, 48, 7}, {16, 19, 54, 9}}},
        {{"record_classification_schema", "staging_record_classification_schema"},
         {{2, 19, 15, 11}}},
        {{"location_schema", "staging_location_schema"}, {{2, 16, 16, 21}, {17, 19, 55, 24}}},
        {{"location_type_schema", "staging_location_type_schema"},
         {{2, 14, 17, 10}, {15, 19, 52, 11}}},
        {{"location_type_attribute_schema", "staging_location_type_attribute_schema"},
         {{2, 19, 18, 8}}},
        {{"location_attribute_schema", "staging_location_attribute_schema"}, {{2, 19, 19, 6}}},
        {{"location_external_renderer_schema", "staging_location_external_renderer_schema"},
         {{2, 19, 20, 24}}},
        {{"file_schema"}, {{2, 6, 21, 12}, {7, 19, 44, 13}}},
        {{"file_staging_schema"}, {{2, 6, 22, 6}, {7, 19, 45, 7}}},
        {{"job_file_schema", "job_file_staging_schema"}, {{2, 19, 23, 5}}},
        {{"adhoc_form_schema", "staging_adhoc_form_schema"}, {{2, 3, 24, 6}, {4, 19, 38, 7}}},
        {{"register_schema", "staging_register_schema"}, {{2, 9, 25, 12}, {10, 19, 49, 13}}},
        {{"register_location_schema", "staging_register_location_schema"}, {{2, 19, 26, 5}}},
        {{"register_contact_schema", "staging_register_contact_schema"}, {{2, 19, 27, 6}}},
        {{"register_group_schema", "staging_register_group_schema", "register_sub_type_schema",
          "staging_register_sub_type_schema", "register_type_schema",
          "staging_register_type_schema"},
         always28},
        {{"enterprise_job_schema", "staging_enterprise_job_schema"}, {{4, 19, 39, 12}}},
        {{"enterprise_job_group_schema", "staging_enterprise_job_group_schema",
          "enterprise_job_type_schema", "staging_enterprise_job_type_schema",
          "enterprise_job_sub_type_schema", "staging_enterprise_job_sub_type_schema"},
         {{4, 19, 28, 4}}},
        {{"enterprise_job_contact_schema", "staging_enterprise_job_contact_schema"},
         {{4, 19, 40, 6}}},
        {{"enterprise_job_location_schema", "staging_enterprise_job_location_schema"},
         {{4, 19, 41, 5}}},
        {{"plan_component_schema", "staging_plan_component_schema"}, {{5, 19, 42, 8}}},
        {{"plan_component_type_schema", "staging_plan_component_type_schema"}, {{5, 19, 28, 4}}},
        {{"job_resource_booking_schema", "staging_job_resource_booking_schema"},
         {{11, 12, 50, 13}, {13, 19, 51, 13}}},
        {{"species_schema", "staging_species_schema"}, {{2, 19, 29, 26}}},
        {{"species_class_schema",
          "staging_species_class_schema",
          "species_common_group_name_schema",
          "staging_species_common_group_name_schema",
          "species_conservation_status_schema",
          "staging_species_conservation_status_schema",
          "species_family_schema",
          "staging_species_family_schema",
          "species_genus_schema",
          "staging_species_genus_schema",
          "habitat_schema",
          "staging_habitat_schema",
          "species_iucn_category_schema",
          "staging_species_iucn_category_schema",
          "species_kingdom_schema",
          "staging_species_kingdom_schema",
          "species_national_category_schema",
          "staging_species_national_category_schema",
          "species_national_threat_category_schema",
          "staging_species_national_threat_category_schema",
          "species_order_schema",
          "staging_species_order_schema",
          "species_phylum_schema",
          "staging_species_phylum_schema",
          "regional_species_context_schema",
          "staging_regional_species_context_schema",
          "regional_pest_management_status_schema",
          "staging_regional_pest_management_status_schema"},
         always28},
        {{"regional_species_schema", "staging_regional_species_schema"}, {{2, 19, 30, 8}}},
        {{"regional_species_pest_management_status_schema",
          "staging_regional_species_pest_management_status_schema"},
         {{2, 19, 31, 6}}},
        {{"regional_species_threat_category_schema",
          "staging_regional_species_threat_category_schema",
          "regional_species_threat_status_schema", "staging_regional_species_threat_status_schema"},
         always28},
        {{"species_habitat_schema", "staging_species_habitat_schema"}, {{2, 19, 32, 6}}},
        {{"species_name_schema", "staging_species_name_schema"}, {{2, 19, 33, 6}}},
        {{"species_wetland_status_schema", "staging_species_wetland_status_schema"}, always28},
    };
    // Created once up front, so that the loop over tables and versions reuses the snapshots and
    // the tables they have already built.
    std::vector<std::unique_ptr<VersionedSchema>> versions;
    for (int version = SchemaVersions::kFirst; version <= SchemaVersions::kLast; ++version) {
        versions.push_back(schema(version, *unopened));
    }
    int tables = 0;
    for (const auto& row : rows) {
        for (const char* name : row.tables) {
            ++tables;
            for (int version = SchemaVersions::kFirst; version <= SchemaVersions::kLast;
                 ++version) {
                SCOPED_TRACE(std::string(name) + " at " + std::to_string(version));
                // Index 0 belongs to kFirst, so version 5 is found at index 3.
                const TableSnapshot* table =
                    versions[version - SchemaVersions::kFirst]->table(name);
                const auto layout = std::find_if(
                    row.layouts.begin(), row.layouts.end(),
                    [&](const Layout& l) { return l.first <= version && version <= l.last; });
                // No range covers this version, so the table must not exist in it:
                // plan_component_schema starts at 5 and is expected to be null in versions 2 to 4.
                if (layout == row.layouts.end()) {
                    EXPECT_EQ(table, nullptr);
                    continue;
                }
                // Fatal, since the checks below dereference the pointer.
                ASSERT_NE(table, nullptr);
                EXPECT_EQ(QString::fromLatin1(table->layout()),
                          QStringLiteral("Shape%1").arg(layout->shape));
                EXPECT_EQ(table->definition().columns.size(), size_t(layout->columns));
            }
        }
    }
    // Counts the names in the rows, not those in the snapshots. It equals the 120 entities of
    // version 19 less the six indexes, so a name lost from the rows above fails here.
    EXPECT_EQ(tables, 114);
}

// The layout test sees only the shape name and the number of columns, so the order itself is
// checked here on selected tables. A staging table need not share the order of its counterpart: in
// version 14 location_type_schema begins with erp_instance_id and id, while the staging table ends
// with them.
TEST_F(SchemaSnapshotTest, TablesKeepTheColumnOrderOfTheirVersion) {
    const struct {
        const char* table;
        int version;
        QStringList columns;
    } cases[] = {
        {"location_type_schema",
         14,
         {"erp_instance_id", "id", "is_active", "name", "default_colour", "default_icon",
          "entity_type", "geometry_type", "type", "external_renderer_id"}},
        {"location_type_schema",
         15,
         {"erp_instance_id", "id", "default_colour", "default_icon", "external_renderer_id",
          "entity_type", "geometry_type", "is_active", "name", "supports_request_for_change",
          "type"}},
        {"staging_location_type_schema",
         14,
         {"is_active", "name", "default_colour", "default_icon", "entity_type", "geometry_type",
          "type", "external_renderer_id", "erp_instance_id", "id"}},
        {"map_layer_schema",
         3,
         {"erp_instance_id", "id", "name", "location_type_source_id", "register_type_source_id",
          "is_editable", "visible_zoom_level"}},
        {"form_history_schema",
         4,
         {"id", "job_id", "form_id", "form_part_id", "data", "is_lasted", "is_completed",
          "created_time"}},
        {"job_form_part_schema",
         9,
         {"id", "job_id", "form_id", "is_form_part", "is_completed", "adhoc_form_key",
          "created_time"}},
        {"file_staging_schema",
         7,
         {"erp_instance_id", "id", "name", "file_size", "content_type", "file_timestamp",
          "is_history"}},
        {"staging_job_resource_booking_schema",
         12,
         {"is_active", "job_id", "register_id", "officer", "booking", "status", "documents",
          "surveys", "planned_date", "due_by_date", "completed_date", "erp_instance_id", "id"}},
        {"health_and_safety_staging_schema",
         19,
         {"erp_instance_id", "id", "record_classification_id", "location_id", "property_contact_id",
          "is_active"}},
    };
    for (const auto& testCase : cases) {
        // Kept in a local variable because table points into the snapshot, which must outlive the
        // checks below.
        const auto snapshot = schema(testCase.version, *unopened);
        const TableSnapshot* table = snapshot->table(testCase.table);
        ASSERT_NE(table, nullptr) << testCase.table;
        EXPECT_EQ(columnNames(*table), testCase.columns)
            << testCase.table << " " << testCase.version;
    }
}

// Uses the concrete schema classes, whose accessors give each table directly instead of looking it
// up by name.
TEST_F(SchemaSnapshotTest, SnapshotsWriteTheirReferencesAndTableConstraints) {
    const Schema19 nineteen(*unopened);
    EXPECT_EQ(nineteen.jobStagingSchema().column("user_id").constraint,
              "REFERENCES user_schema (id)")
        << "the snapshot, unlike the live table, keeps the reference";
    const QString jobStaging = nineteen.jobStagingSchema().createStatement();
    // Only the beginning and the end of the statement are compared; the columns between them are
    // not checked here. The raw string literals avoid escaping the quoted names.
    EXPECT_TRUE(jobStaging.startsWith(
        R"(CREATE TABLE IF NOT EXISTS "job_staging_schema" ("code" TEXT NOT NULL, "user_id" INTEGER NOT NULL REFERENCES user_schema (id), )"))
        << jobStaging.toStdString();
    // The table constraint comes after the last column, inside the same parentheses.
    EXPECT_TRUE(jobStaging.endsWith(
        R"("id" INTEGER NOT NULL, PRIMARY KEY(erp_instance_id, id, user_id));)"))
        << jobStaging.toStdString();
    // The layout does not show this change: job_schema has Shape43 with 23 columns in both version
    // 11 and version 12, and only the constraint of form_id differs. The same holds for
    // form_history_schema below between versions 3 and 4, except that its shape changes as well.
    EXPECT_EQ(Schema11(*unopened).jobSchema().column("form_id").constraint,
              "REFERENCES form_schema (id)");
    EXPECT_TRUE(Schema12(*unopened).jobSchema().column("form_id").constraint.isEmpty());
    EXPECT_EQ(Schema3(*unopened).formHistorySchema().column("form_id").constraint,
              "REFERENCES form_schema (id)");
    EXPECT_TRUE(Schema4(*unopened).formHistorySchema().column("form_id").constraint.isEmpty());
    EXPECT_EQ(nineteen.registrationSchema().definition().tableConstraints,
              std::vector<QString>{"UNIQUE(user_id, erp_instance_id)"});
    EXPECT_TRUE(nineteen.tenantSchema().definition().tableConstraints.empty());
    // The default is kept as SQL text, hence the string "1" and not a number.
    EXPECT_EQ(Schema2(*unopened).fileSchema().column("download_status").sqlDefault, "1");
}

// The order of the calls matters here: each count depends on what was read before it, from none,
// to one, to all tables once entities() is called.
TEST_F(SchemaSnapshotTest, TablesAreBuiltOnceAtTheirFirstRead) {
    const Schema12 twelve(*unopened);
    EXPECT_EQ(twelve.builtTableCount(), 0);
    // Bound by reference, since the checks that follow compare addresses to show that later reads
    // return the same object and not an equal copy.
    const auto& job = twelve.jobSchema();
    EXPECT_EQ(&twelve.jobSchema(), &job);
    EXPECT_EQ(twelve.builtTableCount(), 1) << "reading one table builds no other";
    // Index 12 is position 13, where job_schema stands from version 12 on. The list points to the
    // table that was already built.
    EXPECT_EQ(twelve.entities()[12], &job);
    // Asking for the entities builds the remaining tables. The six indexes are not counted, so the
    // result is 114 and not 120.
    EXPECT_EQ(twelve.builtTableCount(), 114);
    EXPECT_EQ(&twelve.entities(), &twelve.entities());
    EXPECT_EQ(QString::fromLatin1(Schema3(*unopened).mapLayerSchema().layout()), "Shape34");
    EXPECT_EQ(Schema3(*unopened).mapLayerSchema().registerTypeSourceId().name,
              "register_type_source_id");
}

// Told only from two consecutive snapshots, the changes are those that the step between them
// makes.
TEST_F(SchemaSnapshotTest, ConsecutiveSnapshotsDifferByTheOperationsOfTheirStep) {
    // Stops before kLast, because each round also needs the version after it.
    for (int version = SchemaVersions::kFirst; version < SchemaVersions::kLast; ++version) {
        SCOPED_TRACE(version);
        const auto older = schema(version, *unopened);
        const auto newer = schema(version + 1, *unopened);
        // A step is stored under the version it starts from, so the one at 14 leads to 15. Both
        // sides pass through described, which makes the comparison one of content and not of
        // order.
        EXPECT_EQ(described(differences(*older, *newer)),
                  described(MigrationSteps::steps().at(version)));
    }
}

}  // namespace tarnwell::testing
