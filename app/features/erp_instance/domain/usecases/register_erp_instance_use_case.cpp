/*
 * Finds or creates the row of a registration's ERP instance and gives its id. The code is checked
 * first, then looked up, and a new row is inserted only if the lookup yields no id.
 */
#include "register_erp_instance_use_case.h"

#include <stdexcept>

#include "core/domain/erp_instance_code.h"

namespace tarnwell {

QCoro::Task<RegisterErpInstanceUseCase::Result> RegisterErpInstanceUseCase::call(
    RegisterErpInstanceParams params) {
    // The reference stays valid across the awaits because params is a by-value parameter kept in
    // the coroutine frame.
    const Registration& registration = params.registration;
    if (!registration.erpInstanceCode || !registration.erpInstanceName) {
        throw std::invalid_argument("The registration names no ERP instance code and name");
    }
    // Runs before any database call, so a code that cannot name a folder is never inserted here.
    ErpInstanceCode::requireSafe(*registration.erpInstanceCode);
    ErpInstance instance(std::nullopt, params.tenantId, *registration.erpInstanceCode,
                         *registration.erpInstanceName);
    // The outer optional comes from the result helper and the inner one from the lookup itself, so
    // both are tested before the id.
    const std::optional<std::optional<ErpInstance>> stored =
        co_await getByCode_->getOptionalParsedResult(instance.code());
    if (stored && *stored && (*stored)->id()) {
        const std::int64_t id = *(*stored)->id();
        co_return Right(id);
    }
    SingleEntityParams<ErpInstance> insertParams{std::move(instance)};
    const std::int64_t id = co_await insert_->getParsedResult(std::move(insertParams));
    co_return Right(id);
}

}  // namespace tarnwell
