/*
 * Holds the fixed list of datasets and writes it into the dataset table, one upsert per entry. The
 * list in rows() is the single source for the ids and display names, and populateAppFeatureTable()
 * copies it through whatever executor the caller gives.
 */
#include "dataset_seed.h"

#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

// Built at the first call and kept until the program ends, so the returned reference stays valid
// and callers share one list. The ids are written out because they are not positions: they jump
// from 27 to 150 and from 171 to 200, so the 28th entry has id 150. Look a dataset up by its id,
// not by its index.
const std::vector<DatasetSeed::Row>& DatasetSeed::rows() {
    static const std::vector<Row> seeded{
        {1, QStringLiteral("Health And Safety")},
        {2, QStringLiteral("Property")},
        {3, QStringLiteral("Job")},
        {4, QStringLiteral("Contact")},
        {5, QStringLiteral("Contact_Property")},
        {6, QStringLiteral("Record Classification")},
        {7, QStringLiteral("Location Type")},
        {8, QStringLiteral("Location")},
        {9, QStringLiteral("File")},
        {10, QStringLiteral("Location Attribute")},
        {11, QStringLiteral("Location Type Attribute")},
        {12, QStringLiteral("Location External Renderer")},
        {13, QStringLiteral("Register")},
        {14, QStringLiteral("Register Contact")},
        {15, QStringLiteral("Register Group")},
        {16, QStringLiteral("Register Location")},
        {17, QStringLiteral("Register Sub Type")},
        {18, QStringLiteral("Register Type")},
        {19, QStringLiteral("Enterprise Job")},
        {20, QStringLiteral("Enterprise Job Contact")},
        {21, QStringLiteral("Enterprise Job Group")},
        {22, QStringLiteral("Enterprise Job Location")},
        {23, QStringLiteral("Enterprise Job Sub Type")},
        {24, QStringLiteral("Enterprise Job Type")},
        {25, QStringLiteral("Plan Component")},
        {26, QStringLiteral("Plan Component Type")},
        {27, QStringLiteral("Job Resource Booking")},
        {150, QStringLiteral("Habitat")},
        {151, QStringLiteral("Regional Species")},
        {152, QStringLiteral("Regional Species Pest Management Status")},
        {153, QStringLiteral("Regional Species Threat Category")},
        {154, QStringLiteral("Regional Species Threat Status")},
        {155, QStringLiteral("Species")},
        {156, QStringLiteral("Species Class")},
        {157, QStringLiteral("Species Common Group Name")},
        {158, QStringLiteral("Species Conservation Status")},
        {159, QStringLiteral("Species Family")},
        {160, QStringLiteral("Species Genus")},
        {161, QStringLiteral("Species Habitat")},
        {162, QStringLiteral("Species IUCN Category")},
        {163, QStringLiteral("Species Kingdom")},
        {164, QStringLiteral("Species Name")},
        {165, QStringLiteral("Species National Category")},
        {166, QStringLiteral("Species National Threat Category")},
        {167, QStringLiteral("Species Order")},
        {168, QStringLiteral("Species Phylum")},
        {169, QStringLiteral("Species Regional Context")},
        {170, QStringLiteral("Species Wetland Status")},
        {171, QStringLiteral("Regional Pest Management Status")},
        {200, QStringLiteral("Adhoc Form")},
    };
    return seeded;
}

// The executor is held by reference across every co_await, so it must outlive the task. An insert
// that throws ends the loop with the earlier rows already sent; to get all or nothing, the caller
// has to run this inside a transaction.
QCoro::Task<void> DatasetSeed::populateAppFeatureTable(IQueryExecutor& executor) {
    for (const Row& row : rows()) {
        DatasetSchemaCompanion values;
        values.id = row.id;
        values.displayName = row.displayName;
        // An upsert rather than a plain insert, so that seeding a table that already holds these
        // ids renews their names instead of failing. Entries taken out of the list are not deleted
        // from the table.
        auto statement =
            $DatasetSchemaTable::declaration().upsertStatement(values.toInsertValues());
        co_await executor.insert(std::move(statement.first), std::move(statement.second));
    }
}

}  // namespace tarnwell
