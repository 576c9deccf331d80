#pragma once

#include <QString>
#include <cstddef>
#include <vector>

#include "sql_value.h"

namespace tarnwell {

// Statements that run as one unit, all or none: each with the argument rows it runs over, in
// the order they were added. A prepared statement serves all rows of its statement.
class SqlBatch {
public:
    struct Statement {
        QString sql;
        std::vector<SqlArguments> rows;
    };

    // Runs after everything added before; the same text as the last statement's adds a row to
    // it.
    void add(const QString& sql, SqlArguments arguments);

    const std::vector<Statement>& statements() const { return statements_; }
    bool isEmpty() const { return statements_.empty(); }
    // The argument rows of every statement together.
    std::size_t rowCount() const;

private:
    std::vector<Statement> statements_;
};

}  // namespace tarnwell
