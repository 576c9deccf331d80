#pragma once

#include <QCoroTask>
#include <QHash>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "drift_db_manager.h"
#include "i_query_executor.h"
#include "schema_entity.h"
#include "select_records.h"
#include "table_column.h"
#include "table_definition.h"

namespace tarnwell {

// What every generated table class does: describe its table, check value sets, read rows, and
// run the inserts and selects the features need. A table object belongs to one database (its
// attached database) and must outlive the tasks it starts; statements inside a transaction take
// the transaction's executor instead.
template <typename Row, typename Companion>
class GeneratedTable : public SchemaEntity {
public:
    GeneratedTable(IQueryExecutor& database, const TableDefinition& definition, QString alias = {})
        : database_(&database), definition_(&definition), alias_(std::move(alias)) {}

    QString entityName() const override { return definition_->name; }
    QString createStatement() const override { return definition_->createStatement(); }
    const TableDefinition* tableDefinition() const override { return definition_; }

    const QString& actualTableName() const { return definition_->name; }
    // The alias where one is set, else the SQL name.
    const QString& aliasedName() const { return alias_.isEmpty() ? definition_->name : alias_; }
    IQueryExecutor& attachedDatabase() const { return *database_; }

    std::vector<TableColumn> columns() const {
        std::vector<TableColumn> result;
        for (size_t i = 0; i < definition_->columns.size(); ++i) {
            result.push_back(column(static_cast<int>(i)));
        }
        return result;
    }
    // In key order; also the conflict target of upserts.
    std::vector<QString> primaryKey() const { return definition_->conflictTarget(); }
    // Each written as a UNIQUE clause of the table.
    const std::vector<std::vector<QString>>& uniqueKeys() const { return definition_->uniqueKeys; }
    // The column of that SQL name, if the table has one.
    std::optional<TableColumn> columnNamed(const QString& name) const {
        const int index = definition_->indexOf(name);
        return index < 0 ? std::nullopt : std::optional<TableColumn>(column(index));
    }

    static Row readRow(const SqlRow& row) { return Row::read(row); }
    Row map(const SqlRow& row, const QString& tablePrefix = {}) const {
        return Row::read(row, tablePrefix);
    }

    VerificationReport validateIntegrity(const Companion& values, bool inserting = false) const {
        return definition_->verify(values.toInsertValues(), inserting);
    }
    VerificationReport validateIntegrity(const Row& row, bool inserting = false) const {
        return definition_->verify(row.toInsertValues(), inserting);
    }

    [[nodiscard]] QCoro::Task<std::int64_t> insert(Companion values,
                                                   InsertMode mode = InsertMode::insert) const {
        return insert(*database_, std::move(values), mode);
    }
    // Gives the new row's id. Values that fail the checks throw InvalidDataException.
    [[nodiscard]] QCoro::Task<std::int64_t> insert(IQueryExecutor& executor, Companion values,
                                                   InsertMode mode = InsertMode::insert) const;
    // A row is a value set too: every field, null fields left out.
    [[nodiscard]] QCoro::Task<std::int64_t> insert(const Row& row,
                                                   InsertMode mode = InsertMode::insert) const {
        return insert(*database_, row, mode);
    }
    [[nodiscard]] QCoro::Task<std::int64_t> insert(IQueryExecutor& executor, const Row& row,
                                                   InsertMode mode = InsertMode::insert) const;
    // Writes every value set as one batch of the executor's (all or none). Every value set is
    // checked at the call, before anything is written: one that fails throws
    // InvalidDataException there, naming it.
    [[nodiscard]] QCoro::Task<void> insertAll(IQueryExecutor& executor,
                                              const std::vector<Companion>& values,
                                              InsertMode mode = InsertMode::insert) const;
    [[nodiscard]] QCoro::Task<void> insertAll(const std::vector<Companion>& values,
                                              InsertMode mode = InsertMode::insert) const {
        return insertAll(*database_, values, mode);
    }

    // Inserts, or updates the present values of the row that has the same key.
    [[nodiscard]] QCoro::Task<std::int64_t> insertOnConflictUpdate(IQueryExecutor& executor,
                                                                   Companion values) const;

    // The rows that meet the condition (all rows without one), its arguments bound in order.
    [[nodiscard]] QCoro::Task<std::vector<Row>> select(QString where = {},
                                                       SqlArguments arguments = {}) const {
        return select(*database_, std::move(where), std::move(arguments));
    }
    [[nodiscard]] QCoro::Task<std::vector<Row>> select(IQueryExecutor& executor, QString where,
                                                       SqlArguments arguments = {}) const;
    // The rows as what make(record) makes of each, made where the rows are read: on the
    // database's thread, for a database with one. make must touch nothing of another thread;
    // what it throws fails the select.
    template <typename Made, typename Make>
    [[nodiscard]] QCoro::Task<std::vector<Made>> selectAs(IQueryExecutor& executor, QString where,
                                                          SqlArguments arguments, Make make) const {
        return selectRecords<Made>(
            executor, selectStatement(where), std::move(arguments),
            [make = std::move(make)](const SqlRow& row) { return make(Row::read(row)); });
    }

    // The same table class under the same aliased name.
    bool operator==(const GeneratedTable& other) const {
        return typeid(*this) == typeid(other) && aliasedName() == other.aliasedName();
    }
    friend std::size_t qHash(const GeneratedTable& table, std::size_t seed = 0) {
        return ::qHashMulti(seed, table.aliasedName(), table.actualTableName());
    }

protected:
    TableColumn column(int index) const {
        return {&definition_->columns[static_cast<size_t>(index)], aliasedName()};
    }
    const QString& alias() const { return alias_; }

private:
    QString selectStatement(const QString& where) const {
        QString sql = QStringLiteral("SELECT * FROM \"") + definition_->name + QLatin1Char('"');
        if (!alias_.isEmpty()) {
            sql += QStringLiteral(" AS \"") + alias_ + QLatin1Char('"');
        }
        if (!where.isEmpty()) {
            sql += QStringLiteral(" WHERE ") + where;
        }
        return sql;
    }

    IQueryExecutor* database_;
    const TableDefinition* definition_;
    QString alias_;
};

// The heavy members stand outside the class, so that a table declared "extern template" is
// compiled once with its table code instead of in every source that uses it.
template <typename Row, typename Companion>
QCoro::Task<std::int64_t> GeneratedTable<Row, Companion>::insert(IQueryExecutor& executor,
                                                                 Companion values,
                                                                 InsertMode mode) const {
    auto describe = [&values] {
        return values.toString();
    };
    return DriftDBManager<Companion>::insertInto(executor, *definition_, values.toInsertValues(),
                                                 mode, describe);
}

template <typename Row, typename Companion>
QCoro::Task<std::int64_t> GeneratedTable<Row, Companion>::insert(IQueryExecutor& executor,
                                                                 const Row& row,
                                                                 InsertMode mode) const {
    auto describe = [&row] {
        return row.toString();
    };
    return DriftDBManager<Companion>::insertInto(executor, *definition_, row.toInsertValues(), mode,
                                                 describe);
}

template <typename Row, typename Companion>
QCoro::Task<void> GeneratedTable<Row, Companion>::insertAll(IQueryExecutor& executor,
                                                            const std::vector<Companion>& values,
                                                            InsertMode mode) const {
    // A value set that fails throws before the batch is handed on, so nothing is written.
    SqlBatch batch;
    for (const Companion& value : values) {
        InsertValues columnValues = value.toInsertValues();
        auto describe = [&value] {
            return value.toString();
        };
        definition_->validateInsert(columnValues, describe);
        definition_->addClientDefaults(columnValues);
        auto statement = definition_->insertStatement(std::move(columnValues), mode);
        batch.add(statement.first, std::move(statement.second));
    }
    return executor.batch(std::move(batch));
}

template <typename Row, typename Companion>
QCoro::Task<std::int64_t> GeneratedTable<Row, Companion>::insertOnConflictUpdate(
    IQueryExecutor& executor, Companion values) const {
    InsertValues columnValues = values.toInsertValues();
    auto describe = [&values] {
        return values.toString();
    };
    definition_->validateInsert(columnValues, describe);
    definition_->addClientDefaults(columnValues);
    auto statement = definition_->upsertStatement(std::move(columnValues));
    return executor.insert(std::move(statement.first), std::move(statement.second));
}

template <typename Row, typename Companion>
QCoro::Task<std::vector<Row>> GeneratedTable<Row, Companion>::select(IQueryExecutor& executor,
                                                                     QString where,
                                                                     SqlArguments arguments) const {
    QString sql = selectStatement(where);
    std::vector<Row> result = co_await selectRecords<Row>(
        executor, std::move(sql), std::move(arguments), &GeneratedTable::readRow);
    co_return result;
}

}  // namespace tarnwell
