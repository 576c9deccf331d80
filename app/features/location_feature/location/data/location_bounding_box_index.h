#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>

#include "core/data/datasource/db/offline/i_query_executor.h"

namespace tarnwell {

// The locations' bounding boxes in an R*Tree of the connection's temporary schema, keyed by the
// row's rowid and kept in line with main.location_schema by TEMP triggers. It lives in memory
// with the connection and never in the stored file, whose schema stays as it is.
//
// A box goes in when all four of its columns are set; an inverted one goes in with its min and
// max swapped, which the R*Tree needs and which still meets every extent that the box columns'
// own overlap test accepts. Its 32-bit boxes are rounded outward, so a read through it must
// test the location's own columns again: the R*Tree only narrows the candidates.
//
// The triggers keep it current through the connection's own writes (an insert-or-replace needs
// recursive triggers, which the connection turns on). A staging swap drops it (the location
// data access does), and dropping or rebuilding the table drops its triggers: either way the
// next ensure() refills the R*Tree from the table.
class LocationBoundingBoxIndex {
public:
    static inline const QString kTable = QStringLiteral("location_bbox_rtree");

    // Builds and fills the R*Tree and its triggers on the executor's connection unless they all
    // stand already; the cheap check that they do runs every time. False when the loaded
    // library was built without R*Trees, which is logged once: reads then go without it.
    // Note: run it in the transaction of the read that follows, or a rebuild between the two
    // could take the R*Tree away.
    [[nodiscard]] static QCoro::Task<bool> ensure(IQueryExecutor& executor);

    // Drops the R*Tree and its triggers, so that the next ensure() fills it afresh.
    [[nodiscard]] static QCoro::Task<void> drop(IQueryExecutor& executor);

    // Runs a read in one transaction with ensure(), so that nothing takes the R*Tree away in
    // between: the indexed statement when the R*Tree stands, else the plain one.
    [[nodiscard]] static QCoro::Task<SqlRows> selectThroughIndex(IQueryExecutor& database,
                                                                 QString indexedStatement,
                                                                 QString plainStatement,
                                                                 SqlArguments arguments);

    // The start of a read driven from the R*Tree, joined to the location rows by rowid and
    // kept as the outer loop whatever the statistics say. The location table keeps its name,
    // so its columns read as "location_schema"."…".
    static const QString& fromClause();
    // The R*Tree's overlap test on the arguments ?1 to ?4: minLat, maxLat, minLong, maxLong.
    static const QString& overlapCondition();

private:
    [[nodiscard]] static QCoro::Task<void> selectInTransaction(IQueryExecutor& executor,
                                                               QString indexedStatement,
                                                               QString plainStatement,
                                                               SqlArguments arguments,
                                                               std::shared_ptr<SqlRows> rows);
};

}  // namespace tarnwell
