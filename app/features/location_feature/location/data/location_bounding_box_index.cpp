/*
 * Keeps an R*Tree of location bounding boxes in SQLite's temp schema and runs location reads
 * through it where the library supports one. ensure creates and fills the tree, and triggers on
 * location_schema then keep it in step with inserts, updates and deletes. selectThroughIndex
 * performs that check and the read in one transaction, choosing between an indexed and a plain
 * statement. fromClause and overlapCondition are the pieces of an indexed statement and belong
 * together through the alias r.
 */
#include "location_bounding_box_index.h"

#include <QDebug>
#include <atomic>

namespace tarnwell {

namespace {

// The R*Tree and its three triggers; ensure() counts them by these names.
const QString kPresenceCheck = QStringLiteral(
    "SELECT (SELECT count(*) FROM temp.sqlite_master WHERE name IN ('location_bbox_rtree', "
    "'location_bbox_insert', 'location_bbox_update', 'location_bbox_delete')) AS present, "
    "sqlite_compileoption_used('ENABLE_RTREE') AS available");

// IF EXISTS lets this run when some or all of the objects are missing, which the rebuild in
// ensure() depends on.
const QString kDrop = QStringLiteral(
    "DROP TRIGGER IF EXISTS temp.location_bbox_insert;"
    "DROP TRIGGER IF EXISTS temp.location_bbox_update;"
    "DROP TRIGGER IF EXISTS temp.location_bbox_delete;"
    "DROP TABLE IF EXISTS temp.location_bbox_rtree;");

// Statements inside a trigger take no schema name: location_bbox_rtree is found in temp, which
// is searched first.
const QString kBuild = QStringLiteral(
    "CREATE VIRTUAL TABLE temp.location_bbox_rtree "
    "USING rtree(id, lat_min, lat_max, long_min, long_max);"
    "CREATE TEMP TRIGGER location_bbox_insert AFTER INSERT ON main.location_schema "
    "WHEN NEW.lat_min IS NOT NULL AND NEW.lat_max IS NOT NULL "
    "AND NEW.long_min IS NOT NULL AND NEW.long_max IS NOT NULL BEGIN "
    "INSERT INTO location_bbox_rtree VALUES (NEW.rowid, "
    "min(NEW.lat_min, NEW.lat_max), max(NEW.lat_min, NEW.lat_max), "
    "min(NEW.long_min, NEW.long_max), max(NEW.long_min, NEW.long_max)); END;"
    "CREATE TEMP TRIGGER location_bbox_update AFTER UPDATE ON main.location_schema BEGIN "
    "DELETE FROM location_bbox_rtree WHERE id = OLD.rowid;"
    "INSERT INTO location_bbox_rtree SELECT NEW.rowid, "
    "min(NEW.lat_min, NEW.lat_max), max(NEW.lat_min, NEW.lat_max), "
    "min(NEW.long_min, NEW.long_max), max(NEW.long_min, NEW.long_max) "
    "WHERE NEW.lat_min IS NOT NULL AND NEW.lat_max IS NOT NULL "
    "AND NEW.long_min IS NOT NULL AND NEW.long_max IS NOT NULL; END;"
    "CREATE TEMP TRIGGER location_bbox_delete AFTER DELETE ON main.location_schema BEGIN "
    "DELETE FROM location_bbox_rtree WHERE id = OLD.rowid; END;"
    "INSERT INTO temp.location_bbox_rtree SELECT rowid, "
    "min(lat_min, lat_max), max(lat_min, lat_max), min(long_min, long_max), "
    "max(long_min, long_max) FROM main.location_schema "
    "WHERE lat_min IS NOT NULL AND lat_max IS NOT NULL "
    "AND long_min IS NOT NULL AND long_max IS NOT NULL;");

// One table and three triggers, as listed in kPresenceCheck; a new trigger must be added there, in
// kDrop and here. The R*Tree's own shadow tables have longer names and are not counted.
constexpr std::int64_t kIndexObjects = 4;

std::atomic<bool> unavailableLogged{false};

void logUnavailableOnce() {
    // exchange returns the previous value, so exactly one caller sees false and logs, even when
    // several threads arrive together.
    if (!unavailableLogged.exchange(true)) {
        qWarning() << "The SQLite library has no R*Tree: location reads use the plain query";
    }
}

}  // namespace

QCoro::Task<bool> LocationBoundingBoxIndex::ensure(IQueryExecutor& executor) {
    // Asked on every call instead of remembered, because temp objects belong to one database
    // connection and vanish with it.
    const SqlRows rows = co_await executor.select(kPresenceCheck);
    // The query is a SELECT without a FROM clause, which yields one row, so front() has something
    // to refer to.
    const SqlRow& state = rows.front();
    if (state.integer(QStringLiteral("available")).value_or(0) == 0) {
        logUnavailableOnce();
        co_return false;
    }
    // Any other count, such as 1 or 3, means an incomplete set and leads to a full rebuild.
    if (state.integer(QStringLiteral("present")).value_or(0) == kIndexObjects) {
        co_return true;
    }
    // Whatever is left of an earlier R*Tree (its triggers went with a dropped table) goes first.
    QString script = kDrop + kBuild;
    // Besides creating the objects, the script loads the existing locations. Bounds are put in
    // order first, since an R*Tree rejects a minimum above its maximum: lat_min 5 with lat_max 3
    // is stored as 3 to 5. Locations with a NULL bound are left out, so an indexed read does not
    // find them.
    co_await executor.executeScript(std::move(script));
    co_return true;
}

// Leaves location_schema itself alone; the next ensure() finds no objects and builds them again.
QCoro::Task<void> LocationBoundingBoxIndex::drop(IQueryExecutor& executor) {
    QString script = kDrop;
    co_await executor.executeScript(std::move(script));
}

QCoro::Task<SqlRows> LocationBoundingBoxIndex::selectThroughIndex(IQueryExecutor& database,
                                                                  QString indexedStatement,
                                                                  QString plainStatement,
                                                                  SqlArguments arguments) {
    // The transaction's action returns no value, so the rows travel out through this shared
    // holder.
    auto rows = std::make_shared<SqlRows>();
    IQueryExecutor::TransactionAction action =
        [indexed = std::move(indexedStatement), plain = std::move(plainStatement),
         arguments = std::move(arguments), rows](IQueryExecutor& transaction) {
            // The lambda is no coroutine itself: it passes copies of its captures to one, whose
            // frame then owns them across suspensions.
            return selectInTransaction(transaction, indexed, plain, arguments, rows);
        };
    co_await database.transaction(std::move(action));
    // Reached only once the transaction has finished; if it throws, the exception passes on and no
    // rows are returned.
    SqlRows result = std::move(*rows);
    co_return result;
}

QCoro::Task<void> LocationBoundingBoxIndex::selectInTransaction(IQueryExecutor& executor,
                                                                QString indexedStatement,
                                                                QString plainStatement,
                                                                SqlArguments arguments,
                                                                std::shared_ptr<SqlRows> rows) {
    // Both statements receive the same arguments, so the plain one must number its placeholders
    // like the indexed one.
    const bool indexed = co_await ensure(executor);
    *rows = co_await executor.select(
        indexed ? std::move(indexedStatement) : std::move(plainStatement), std::move(arguments));
}

const QString& LocationBoundingBoxIndex::fromClause() {
    // In SQLite, CROSS JOIN fixes the join order: the tree is searched first and each hit then
    // fetches its location by rowid. With an ordinary join the planner could start from
    // location_schema instead.
    static const QString clause = QStringLiteral(
        " FROM temp.location_bbox_rtree AS r "
        "CROSS JOIN \"location_schema\" ON \"location_schema\".rowid = r.id ");
    return clause;
}

const QString& LocationBoundingBoxIndex::overlapCondition() {
    // The arguments are the lowest and highest latitude, then the lowest and highest longitude,
    // and touching edges count. For latitudes 10 to 20, a box of 18 to 25 passes (25 >= 10, 18 <=
    // 20) and one of 21 to 25 does not. R*Tree coordinates are 32-bit floats rounded outwards, so
    // a box just outside may match, but an overlapping one is not lost.
    static const QString condition = QStringLiteral(
        "r.lat_max >= ?1 AND r.lat_min <= ?2 AND r.long_max >= ?3 AND r.long_min <= ?4 ");
    return condition;
}

}  // namespace tarnwell
