#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/data/datasource/db/tables/table_fixture.h"

namespace tarnwell::testing {

// Every reference table: its own columns after the two key columns (unless it orders them
// otherwise), and its twin's column order where it is not the live order with the keys last.
struct ExpectedTable {
    QString table;
    QStringList columns;
    QStringList twinOrder = {};
};

class ReferenceTablesTest : public TableTest {
protected:
    // Columns, key, required values and the twin's order of every table of a subsystem, and
    // nothing else in its description file.
    static void checkStructures(const std::vector<ExpectedTable>& subsystem, const QString& file);

    // Both tables round-trip their rows, and the twin's rows reach the live table by name.
    template <typename Live, typename Staging>
    static void pair(const Live& live, const Staging& staging) {
        roundTrip(live);
        roundTrip(staging);
        copiesByName(live, staging);
    }

    // Locations spread over the country, one in ten of another ERP instance, each with a small
    // bounding box; written by SQL, which is what makes 100,000 quick.
    static void generateLocations(int count) {
        empty("location_schema");
        // The bounding-box indexes take their rows in no order: with a page cache that holds
        // them all, each page is decrypted and encrypted once instead of many times over.
        const std::int64_t cacheSize = select(QStringLiteral("PRAGMA cache_size"))
                                           .front()
                                           .integer(QStringLiteral("cache_size"))
                                           .value_or(-2000);
        finish(db().executeScript(QStringLiteral("PRAGMA cache_size = -262144;")));
        finish(db().executeScript(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO location_schema (erp_instance_id, id, lat, long, geometry, lat_min, "
                "long_min, lat_max, long_max) "
                "SELECT CASE WHEN i % 10 = 0 THEN 2 ELSE 1 END, i, lat, lng, '{}', "
                "lat - 0.001, lng - 0.001, lat + 0.001, lng + 0.001 FROM (SELECT i, "
                "-47.0 + (i * 2654435761 % 13000000) / 1000000.0 AS lat, "
                "166.0 + (i * 40503 % 12000000) / 1000000.0 AS lng FROM n);")
                .arg(count)));
        finish(db().executeScript(QStringLiteral("PRAGMA cache_size = %1;").arg(cacheSize)));
    }

    static QString plan(const QString& query) {
        QStringList details;
        for (const SqlRow& row : select(QStringLiteral("EXPLAIN QUERY PLAN ") + query)) {
            details << row.text(QStringLiteral("detail")).value_or(QString());
        }
        return details.join(QStringLiteral("; "));
    }
};

}  // namespace tarnwell::testing
