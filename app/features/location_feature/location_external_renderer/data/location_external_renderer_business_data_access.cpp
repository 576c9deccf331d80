/*
 * Looks up external renderer rows through the primary table with fixed conditions, either all
 * active ones of an ERP instance or the first that matches a renderer or a symbol. The symbol
 * lookup also notices duplicates and reports them through a set of ids already seen, which is the
 * only state kept between calls. A duplicate does not stop the lookup.
 */
#include "location_external_renderer_business_data_access.h"

#include <string>

#include "core/error/state_error.h"
#include "core/utils/crash_reporter.h"

namespace tarnwell {

namespace {

// Ordering by rowid makes the choice of the first row repeatable, since SQL promises no order
// without it. The conditions below rely on the same.
const QString kActiveOfErpInstance =
    QStringLiteral("\"is_active\" = 1 AND \"erp_instance_id\" = ? ORDER BY rowid");
const QString kOfRenderer = QStringLiteral(
    "\"external_renderer_id\" = ? AND \"erp_instance_id\" = ? ORDER BY rowid LIMIT 1");
// Two rows are enough to tell a duplicate.
const QString kOfRendererSymbol = QStringLiteral(
    "\"external_renderer_id\" = ? AND \"external_renderer_symbol_id\" = ? "
    "AND \"erp_instance_id\" = ? ORDER BY rowid LIMIT 2");

// Takes the rows by value so that the first can be moved out. The check comes first because
// front() on an empty vector is undefined.
std::optional<DB_LocationExternalRenderer> firstOf(std::vector<DB_LocationExternalRenderer> rows) {
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::move(rows.front());
}

}  // namespace

QCoro::Task<std::vector<DB_LocationExternalRenderer>>
LocationExternalRendererBusinessDataAccess::getAllExternalRenderers(
    std::int64_t erpInstanceId) const {
    SqlArguments arguments{SqlValue(erpInstanceId)};
    std::vector<DB_LocationExternalRenderer> rows =
        co_await primaryTable().select(database(), kActiveOfErpInstance, std::move(arguments));
    co_return rows;
}

QCoro::Task<std::optional<DB_LocationExternalRenderer>>
LocationExternalRendererBusinessDataAccess::getExternalRendererById(
    std::int64_t externalRendererId, std::int64_t erpInstanceId) const {
    // Follows the placeholders of the condition: renderer first, then ERP instance.
    SqlArguments arguments{SqlValue(externalRendererId), SqlValue(erpInstanceId)};
    std::vector<DB_LocationExternalRenderer> rows =
        co_await primaryTable().select(database(), kOfRenderer, std::move(arguments));
    co_return firstOf(std::move(rows));
}

QCoro::Task<std::optional<DB_LocationExternalRenderer>>
LocationExternalRendererBusinessDataAccess::getExternalRendererByExternalRendererSymbolId(
    std::int64_t erpInstanceId, std::int64_t externalRendererId,
    std::int64_t externalRendererSymbolId) const {
    // The ERP instance comes first in the parameters but last in the condition. A row whose symbol
    // id is NULL is not found here, as SQL equality is never true for NULL.
    SqlArguments arguments{SqlValue(externalRendererId), SqlValue(externalRendererSymbolId),
                           SqlValue(erpInstanceId)};
    std::vector<DB_LocationExternalRenderer> rows =
        co_await primaryTable().select(database(), kOfRendererSymbol, std::move(arguments));
    // The size is at most 2, so it tells that there is a duplicate, not how many rows exist. It
    // has to be read before the rows are moved away below.
    if (rows.size() > 1) {
        reportDuplicateOnce(erpInstanceId, externalRendererId, externalRendererSymbolId);
    }
    co_return firstOf(std::move(rows));
}

void LocationExternalRendererBusinessDataAccess::reportDuplicateOnce(
    std::int64_t erpInstanceId, std::int64_t externalRendererId,
    std::int64_t externalRendererSymbolId) const {
    // emplace inserts the three ids and tells whether they were new. A second lookup of renderer
    // 12, symbol 5 in instance 3 finds them present and returns without a report; the same symbol
    // in instance 4 is reported separately.
    if (!reportedDuplicates_.emplace(erpInstanceId, externalRendererId, externalRendererSymbolId)
             .second) {
        return;
    }
    const std::string message = "More than one row for external renderer "
                                + std::to_string(externalRendererId) + " symbol "
                                + std::to_string(externalRendererSymbolId) + " in ERP instance "
                                + std::to_string(erpInstanceId);
    CrashReporter::recordException(StateError(message.c_str()));
}

}  // namespace tarnwell
