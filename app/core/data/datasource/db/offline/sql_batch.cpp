/*
 * Collects a batch's statements and merges only neighbours with the same text: adding A, A, B, A
 * gives three entries, so the order of adding holds.
 */
#include "sql_batch.h"

namespace tarnwell {

void SqlBatch::add(const QString& sql, SqlArguments arguments) {
    if (statements_.empty() || statements_.back().sql != sql) {
        statements_.push_back(Statement{sql, {}});
    }
    statements_.back().rows.push_back(std::move(arguments));
}

std::size_t SqlBatch::rowCount() const {
    std::size_t count = 0;
    for (const Statement& statement : statements_) {
        count += statement.rows.size();
    }
    return count;
}

}  // namespace tarnwell
