#pragma once

#include <QCoroTask>
#include <utility>
#include <vector>

#include "i_query_executor.h"

namespace tarnwell {

// The statement's rows, each made into a record by read(row) where the executor reads its
// rows: on the database's thread, for a database with one. read must be a pure function of
// the row; what it throws fails the select.
template <typename Record, typename Read>
[[nodiscard]] QCoro::Task<std::vector<Record>> selectRecords(IQueryExecutor& executor, QString sql,
                                                             SqlArguments arguments, Read read) {
    std::vector<Record> records;
    // The records live in this frame, which waits for the read to end.
    RowReader reader = [&records, read = std::move(read)](const SqlRow& row) {
        records.push_back(read(row));
    };
    co_await executor.readRows(std::move(sql), std::move(arguments), std::move(reader));
    co_return records;
}

}  // namespace tarnwell
