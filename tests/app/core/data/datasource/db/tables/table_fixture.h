#pragma once

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "core/data/datasource/db/offline/database_fixture.h"
#include "core/data/datasource/db/offline/drift_db_manager.h"
#include "core/data/datasource/db/offline/generated_table.h"
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/data/datasource/db/offline/sqlite_exception.h"
#include "core/data/datasource/db/tables/db.h"
#include "core/utils/json.h"
#include "support/printers.h"
#include "task_outcome.h"

namespace tarnwell::testing {

// Values for every column of a table, distinct per column and per sample number, each of the
// kind the column stores; nullable columns hold values too unless nulls are asked for.
inline SqlRow sampleRow(const TableDefinition& table, int sample, bool nullsInNullable = false) {
    auto names = std::make_shared<std::vector<QString>>();
    SqlRow row;
    for (size_t i = 0; i < table.columns.size(); ++i) {
        const ColumnDefinition& column = table.columns[i];
        names->push_back(column.name);
        const auto position = static_cast<std::int64_t>(i);
        if (nullsInNullable && column.nullable) {
            row.values.emplace_back();
            continue;
        }
        switch (column.type) {
            case ColumnType::integer:
                row.values.emplace_back(std::int64_t{sample * 1000 + position});
                break;
            case ColumnType::real:
                row.values.emplace_back(sample * 10.0 + static_cast<double>(position) + 0.25);
                break;
            case ColumnType::text:
                row.values.emplace_back(column.name + QLatin1Char('-') + QString::number(sample));
                break;
            case ColumnType::boolean:
                row.values.emplace_back(std::int64_t{(sample + position) % 2});
                break;
            case ColumnType::dateTime:
                row.values.emplace_back(std::int64_t{1'700'000'000 + sample * 86'400 + position});
                break;
            case ColumnType::blob:
                ADD_FAILURE() << "no table stores bytes";
                row.values.emplace_back();
                break;
        }
    }
    row.columns = std::move(names);
    return row;
}

// The sample as the values of an insert, without the columns named.
inline InsertValues sampleValues(const TableDefinition& table, const QSet<QString>& leftOut = {},
                                 int sample = 1) {
    const SqlRow row = sampleRow(table, sample);
    InsertValues values;
    for (size_t i = 0; i < table.columns.size(); ++i) {
        if (!leftOut.contains(table.columns[i].name)) {
            values.push_back({static_cast<int>(i), row.values[i]});
        }
    }
    return values;
}

inline QStringList requiredFields(const TableDefinition& table) {
    QStringList fields;
    for (const ColumnDefinition& column : table.columns) {
        if (!column.optionalOnInsert) {
            fields << column.field;
        }
    }
    return fields;
}

inline QStringList jsonKeys(const Json& json) {
    QStringList keys;
    for (const auto& item : json.items()) {
        keys << QString::fromStdString(item.key());
    }
    return keys;
}

// One database file for the whole test program, created with its schema at the first test;
// each test empties the tables it writes.
class TableTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<QTemporaryDir>();
        auto shared = std::make_shared<TestOpener::Shared>();
        shared->settings = {folder_->filePath(QStringLiteral("tables.sqlite")),
                            QStringLiteral("dGFibGVzLWtleQ=="),
                            {QStringLiteral(TARNWELL_SQLCIPHER_PATH)}};
        database_ = std::make_shared<OfflineDatabase>(std::make_unique<TestOpener>(shared));
    }
    static void TearDownTestSuite() {
        // The accessors must not keep tables of a database that is going.
        DB::close();
        database_.reset();
        folder_.reset();
    }

protected:
    static OfflineDatabase& db() { return *database_; }
    static std::shared_ptr<OfflineDatabase> sharedDb() { return database_; }

    static SqlRows select(QString sql, SqlArguments arguments = {}) {
        return finish(db().select(std::move(sql), std::move(arguments)));
    }
    static std::int64_t count(const QString& table) {
        return *select(QStringLiteral("SELECT count(*) AS n FROM \"%1\"").arg(table))
                    .front()
                    .integer(QStringLiteral("n"));
    }
    static void empty(const QString& table) {
        finish(db().executeScript(QStringLiteral("DELETE FROM \"%1\";").arg(table)));
    }
    // The definitions of the named tables, in entity order.
    static std::vector<const TableDefinition*> definitionsOf(const QStringList& tables) {
        std::vector<const TableDefinition*> definitions;
        for (const SchemaEntity* entity : db().allSchemaEntities()) {
            if (entity->tableDefinition() != nullptr && tables.contains(entity->entityName())) {
                definitions.push_back(entity->tableDefinition());
            }
        }
        EXPECT_EQ(definitions.size(), static_cast<size_t>(tables.size()));
        return definitions;
    }
    // The plain insert of the values, as every table runs it.
    static std::int64_t insert(const TableDefinition& table, InsertValues values,
                               InsertMode mode = InsertMode::insert) {
        return finish(
            DriftDBManager<void*>::insertInto(db(), table, std::move(values), mode, nullptr));
    }

    // A row of every column, and one with nulls in the nullable columns, written through the
    // table object and read back equal, with a JSON form of every field in column order.
    template <typename Table>
    static void roundTrip(const Table& table) {
        SCOPED_TRACE(table.actualTableName().toStdString());
        const TableDefinition& definition = *table.tableDefinition();
        empty(definition.name);
        using Row = decltype(table.map(SqlRow{}));
        QStringList fields;
        for (const ColumnDefinition& column : definition.columns) {
            fields << column.field;
        }
        for (int sample = 1; sample <= 2; ++sample) {
            const Row written = Row::read(sampleRow(definition, sample, sample == 2));
            finish(table.insert(written));
            const std::vector<Row> rows = finish(table.select(
                QStringLiteral("rowid = (SELECT max(rowid) FROM \"%1\")").arg(definition.name)));
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0], written) << written.toString().toStdString() << "\n"
                                        << rows[0].toString().toStdString();
            EXPECT_EQ(qHash(rows[0]), qHash(written));
            EXPECT_EQ(jsonKeys(rows[0].toJson()), fields);
            EXPECT_TRUE(rows[0].toString().contains(QLatin1Char('(') + fields.front()
                                                    + QStringLiteral(": ")));
        }
        EXPECT_EQ(count(definition.name), 2);
    }

    // A staging row reaches its live table through the live companion copied from it by
    // column name: every value the two share arrives under its own name.
    template <typename Live, typename Staging>
    static void copiesByName(const Live& live, const Staging& staging) {
        SCOPED_TRACE(staging.actualTableName().toStdString());
        empty(live.actualTableName());
        using StagingRow = decltype(staging.map(SqlRow{}));
        using Companion = decltype(companionOf(live));
        const StagingRow staged = StagingRow::read(sampleRow(*staging.tableDefinition(), 3));
        finish(live.insert(Companion::fromStaging(staged)));
        const auto rows = finish(live.select());
        ASSERT_EQ(rows.size(), 1u);
        const Json stagedJson = staged.toJson();
        const Json liveJson = rows[0].toJson();
        for (const auto& [key, value] : stagedJson.items()) {
            EXPECT_EQ(liveJson.at(key), value) << key;
        }
    }

private:
    template <typename Row, typename Companion>
    static Companion companionOf(const GeneratedTable<Row, Companion>&);

    inline static std::unique_ptr<QTemporaryDir> folder_;
    inline static std::shared_ptr<OfflineDatabase> database_;
};

}  // namespace tarnwell::testing
