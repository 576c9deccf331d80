/*
 * Holds the table changes that take the offline database from one schema version to the next, and
 * runs one such step at a time. Small helpers turn plain names into MigrationOperation values,
 * buildSteps collects them in a map keyed by the version a step leaves, and steps builds that map
 * once. upgrade looks up the step, makes the snapshot of the next version and has a Migrator run
 * the operations against it in list order. It returns the new version without storing it, so the
 * caller writes it and calls again while versions remain.
 */
#include "migration_steps.h"

#include <memory>

#include "generated/offline/schema_versions.h"
#include "invalid_argument_exception.h"
#include "migrator.h"

namespace tarnwell {

namespace {

using Kind = MigrationOperation::Kind;

// Carries only the name: the Migrator takes the columns from the target snapshot, which must
// therefore have this table.
MigrationOperation create(const char* table) {
    return {Kind::createTable, QString::fromLatin1(table)};
}

// newColumns must name each column that the target version adds, since the rest are selected from
// the old table. An empty list copies every column of the target, as step 11 does to change only
// the table's definition.
MigrationOperation rebuild(const char* table, QStringList newColumns = {}) {
    return {Kind::rebuildTable, QString::fromLatin1(table), std::move(newColumns)};
}

// The name is not looked up in the target snapshot, so a table that the target version no longer
// has can be dropped too.
MigrationOperation drop(const char* table) {
    return {Kind::dropTable, QString::fromLatin1(table)};
}

// Migrator::run reads the column at index 0.
MigrationOperation dropColumn(const char* table, const char* column) {
    return {Kind::dropColumn, QString::fromLatin1(table), {QString::fromLatin1(column)}};
}

// The order matters, because Migrator::run takes index 0 as the old name and index 1 as the new
// one.
MigrationOperation renameColumn(const char* table, const char* from, const char* to) {
    return {Kind::renameColumn,
            QString::fromLatin1(table),
            {QString::fromLatin1(from), QString::fromLatin1(to)}};
}

// Each key is the version left, so the operations under 3 work with snapshot 4. A list must fit
// its own target and not the newest schema: form_schema is rebuilt in steps 3, 7 and 8 from
// snapshots 4, 8 and 9, each time naming just the column that is new there. In step 1 the drop of
// user_layer_selection_schema has to come before its create, which does nothing when the table
// exists.
std::map<int, std::vector<MigrationOperation>> buildSteps() {
    // These lists are shared so that a table and its staging counterpart gain the same columns
    // within one step.
    const QStringList locationArea{"area", "external_renderer_symbol_id"};
    const QStringList jobLocations{"current_locations", "historic_locations"};
    const QStringList locationDates{"open_date", "close_date", "modified_on"};
    return {
        {1,
         {rebuild("location_schema", locationArea),
          rebuild("location_type_schema", {"external_renderer_id"}),
          rebuild("staging_location_schema", locationArea),
          rebuild("staging_location_type_schema", {"external_renderer_id"}),
          rebuild("registration_schema", {"support_code"}),
          // The layer selections go; the data fix after the steps makes them again.
          drop("user_layer_selection_schema"), create("user_layer_selection_schema"),
          create("location_external_renderer_schema"), create("location_attribute_schema"),
          create("location_type_attribute_schema"),
          create("staging_location_external_renderer_schema"),
          create("staging_location_attribute_schema"),
          create("staging_location_type_attribute_schema"), create("map_layer_schema"),
          create("register_schema"), create("staging_register_schema"),
          create("register_location_schema"), create("staging_register_location_schema"),
          create("register_contact_schema"), create("staging_register_contact_schema"),
          create("register_group_schema"), create("staging_register_group_schema"),
          create("register_sub_type_schema"), create("staging_register_sub_type_schema"),
          create("register_type_schema"), create("staging_register_type_schema")}},
        {2, {rebuild("map_layer_schema", {"register_type_source_id"})}},
        {3,
         {rebuild("form_history_schema", {"form_part_id"}), create("job_form_part_schema"),
          rebuild("form_schema", {"is_form_part"}),
          rebuild("staging_form_schema", {"is_form_part"}),
          rebuild("adhoc_form_schema", {"is_adhoc_job_form"}),
          rebuild("staging_adhoc_form_schema", {"is_adhoc_job_form"}),
          create("enterprise_job_schema"), create("staging_enterprise_job_schema"),
          create("enterprise_job_group_schema"), create("staging_enterprise_job_group_schema"),
          create("enterprise_job_type_schema"), create("staging_enterprise_job_type_schema"),
          create("enterprise_job_sub_type_schema"),
          create("staging_enterprise_job_sub_type_schema"), create("enterprise_job_contact_schema"),
          create("staging_enterprise_job_contact_schema"), create("enterprise_job_location_schema"),
          create("staging_enterprise_job_location_schema"),
          dropColumn("map_layer_schema", "register_type_source_id")}},
        {4,
         {create("plan_component_schema"), create("staging_plan_component_schema"),
          create("plan_component_type_schema"), create("staging_plan_component_type_schema")}},
        {5, {rebuild("job_staging_schema", jobLocations), rebuild("job_schema", jobLocations)}},
        {6,
         {rebuild("file_staging_schema", {"is_history"}), rebuild("file_schema", {"is_history"})}},
        {7,
         {rebuild("staging_form_schema", {"is_request_for_change"}),
          rebuild("form_schema", {"is_request_for_change"})}},
        {8,
         {rebuild("staging_form_schema", {"request_for_change_job_id"}),
          rebuild("form_schema", {"request_for_change_job_id"}),
          rebuild("job_form_part_schema", {"adhoc_form_key"})}},
        {9,
         {rebuild("register_schema", {"status"}), rebuild("staging_register_schema", {"status"})}},
        {10,
         {create("job_resource_booking_schema"), create("staging_job_resource_booking_schema")}},
        // No new column: form_id no longer refers to form_schema.
        {11, {rebuild("job_schema"), rebuild("job_staging_schema")}},
        {12,
         {renameColumn("job_resource_booking_schema", "job_id", "enterprise_job_id"),
          renameColumn("staging_job_resource_booking_schema", "job_id", "enterprise_job_id")}},
        // Only the data fix that makes registers download again.
        {13, {}},
        {14,
         {rebuild("location_type_schema", {"supports_request_for_change"}),
          rebuild("staging_location_type_schema", {"supports_request_for_change"})}},
        {15,
         {rebuild("job_staging_schema", {"edit_location_shared_definition_key"}),
          rebuild("job_schema", {"edit_location_shared_definition_key"}),
          rebuild("job_form_part_schema", {"initial_data", "request_for_change_entity_id"})}},
        {16,
         {rebuild("location_schema", locationDates),
          rebuild("staging_location_schema", locationDates)}},
        {17,
         {rebuild("contact_schema", {"category"}),
          rebuild("staging_contact_schema", {"category"})}},
        {18,
         {rebuild("job_schema", {"download_time"}),
          rebuild("job_staging_schema", {"download_time"})}},
    };
}

}  // namespace

const std::map<int, std::vector<MigrationOperation>>& MigrationSteps::steps() {
    // Built at the first call and kept until the program ends, so the references and iterators
    // that upgrade holds stay valid while it is suspended.
    static const std::map<int, std::vector<MigrationOperation>> all = buildSteps();
    return all;
}

QCoro::Task<int> MigrationSteps::upgrade(int current, IQueryExecutor& executor) {
    const auto step = steps().find(current);
    // Checked before a snapshot is asked for. Version 19 ends up here, as the last key is 18.
    if (step == steps().end()) {
        throw InvalidArgumentException(QStringLiteral("Unknown migration from %1").arg(current));
    }
    // The snapshot is that of the version being reached: leaving 8 creates snapshot 9, whose
    // form_schema already has request_for_change_job_id.
    const std::unique_ptr<VersionedSchema> target = SchemaVersions::create(current + 1, executor);
    // The Migrator keeps only a reference to the snapshot, so target has to live until the last
    // operation is done.
    Migrator migrator(*target);
    // One operation finishes before the next starts, as later ones may build on earlier ones.
    // There is no transaction around the loop here; upgradeTogether passes an executor that is
    // already in one.
    for (const MigrationOperation& operation : step->second) {
        co_await migrator.run(operation);
    }
    const int next = current + 1;
    co_return next;
}

}  // namespace tarnwell
