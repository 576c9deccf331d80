/*
 * Searches the offline species table and returns the hits with their joined name, family and
 * kingdom. lookupSpecies binds the instance, the pattern from searchPattern and the row limit to
 * one fixed statement, awaits the database, then splits each flat row back into four records by
 * table name. The table names in the statement and those given to the row readers must therefore
 * stay the same.
 */
#include "species_business_data_access.h"

#include <QStringList>

#include "core/data/datasource/db/offline/joined_row.h"

namespace tarnwell {

namespace {

QString speciesLookupStatement() {
    // Several of these tables share column names such as "id" and "name", so the prefix is what
    // keeps them apart in one row.
    const QStringList columns{$SpeciesSchemaTable::declaration().prefixedColumns(),
                              $SpeciesNameSchemaTable::declaration().prefixedColumns(),
                              $SpeciesFamilySchemaTable::declaration().prefixedColumns(),
                              $SpeciesKingdomSchemaTable::declaration().prefixedColumns()};
    // The is_active tests sit in the ON clauses because in WHERE they would drop a species without
    // an active name, family or kingdom. LIMIT counts joined rows, not species: one that appears
    // with three names uses up three of the 50.
    return QStringLiteral("SELECT DISTINCT ") + columns.join(QStringLiteral(", "))
           + QStringLiteral(
               " FROM \"species_schema\" "
               "LEFT OUTER JOIN \"species_name_schema\" "
               "ON \"species_name_schema\".\"is_active\" = 1 "
               "AND \"species_name_schema\".\"species_id\" = \"species_schema\".\"id\" "
               "AND \"species_name_schema\".\"erp_instance_id\" = "
               "\"species_schema\".\"erp_instance_id\" "
               "LEFT OUTER JOIN \"species_family_schema\" "
               "ON \"species_family_schema\".\"is_active\" = 1 "
               "AND \"species_family_schema\".\"id\" = \"species_schema\".\"family_id\" "
               "AND \"species_family_schema\".\"erp_instance_id\" = "
               "\"species_schema\".\"erp_instance_id\" "
               "LEFT OUTER JOIN \"species_kingdom_schema\" "
               "ON \"species_kingdom_schema\".\"is_active\" = 1 "
               "AND \"species_kingdom_schema\".\"id\" = \"species_schema\".\"kingdom_id\" "
               "AND \"species_kingdom_schema\".\"erp_instance_id\" = "
               "\"species_schema\".\"erp_instance_id\" "
               "WHERE \"species_schema\".\"erp_instance_id\" = ?1 "
               "AND (\"species_name_schema\".\"name\" LIKE ?2 "
               "OR \"species_schema\".\"scientific_name\" LIKE ?2 "
               "OR \"species_family_schema\".\"name\" LIKE ?2 "
               "OR \"species_kingdom_schema\".\"name\" LIKE ?2) "
               "ORDER BY \"species_name_schema\".\"name\" ASC LIMIT ?3");
}

}  // namespace

QString SpeciesBusinessDataAccess::searchPattern(const QString& text) {
    const QString percent = QStringLiteral("%");
    // "k" becomes "k%", "kiwi" becomes "%kiwi%", and an empty text becomes "%", which matches any
    // column that is not NULL.
    return text.size() > 1 ? percent + text + percent : text + percent;
}

QCoro::Task<std::vector<SpeciesLookupRow>> SpeciesBusinessDataAccess::lookupSpecies(
    QString text, std::int64_t erpInstanceId) const {
    // The order must follow ?1, ?2 and ?3; the pattern is bound once although the statement
    // compares it with four columns.
    SqlArguments arguments{SqlValue(erpInstanceId), SqlValue(searchPattern(text)),
                           SqlValue(std::int64_t{kLookupLimit})};
    const SqlRows rows = co_await database().select(speciesLookupStatement(), std::move(arguments));
    std::vector<SpeciesLookupRow> found;
    found.reserve(rows.size());
    for (const SqlRow& row : rows) {
        // The species is the left side of the join and so present in each row; the three
        // outer-joined tables may be all NULL and become empty optionals.
        found.push_back({
            DB_Species::read(row, QStringLiteral("species_schema")),
            readJoinedRow<DB_SpeciesName>(row, QStringLiteral("species_name_schema")),
            readJoinedRow<DB_SpeciesFamily>(row, QStringLiteral("species_family_schema")),
            readJoinedRow<DB_SpeciesKingdom>(row, QStringLiteral("species_kingdom_schema")),
        });
    }
    co_return found;
}

}  // namespace tarnwell
