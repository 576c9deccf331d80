/*
 * Finds or creates the tenant of a registration: it checks the input, looks the code up and
 * inserts a row only when that gives no tenant with an id.
 */
#include "register_tenant_use_case.h"

#include <stdexcept>

#include "core/error/db_exception.h"

namespace tarnwell {

QCoro::Task<RegisterTenantUseCase::Result> RegisterTenantUseCase::call(
    RegisterTenantParams registration) {
    if (!registration.tenantCode || !registration.tenantName) {
        throw std::invalid_argument("The registration names no tenant code and name");
    }
    Tenant tenant(std::nullopt, *registration.tenantCode, *registration.tenantName);
    const std::optional<std::optional<Tenant>> stored =
        co_await getByCode_->getOptionalParsedResult(tenant.code());
    // The outer optional comes from getOptionalParsedResult, the inner one from the look-up; both
    // must be filled and the id present.
    if (stored && *stored && (*stored)->id()) {
        const std::int64_t id = *(*stored)->id();
        co_return Right(id);
    }
    // Handed to the insert as its failure handler, to turn a failure into an exception.
    FailureFunction throwDBException = [] {
        throw DBException();
    };
    SingleEntityParams<Tenant> params{std::move(tenant)};
    const std::optional<std::int64_t> inserted =
        co_await insert_->getOptionalParsedResult(std::move(params), std::move(throwDBException));
    if (!inserted) {
        throw std::logic_error("The new tenant has no row id");
    }
    const std::int64_t id = *inserted;
    co_return Right(id);
}

}  // namespace tarnwell
