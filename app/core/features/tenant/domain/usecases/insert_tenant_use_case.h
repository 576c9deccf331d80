/*
 * Wraps the repository's insert as a use case, which RegisterTenantUseCase runs when its look-up
 * gives no stored tenant with an id.
 */
#pragma once

#include <memory>

#include "core/domain/usecases/single_entity_params.h"
#include "core/domain/usecases/use_case.h"
#include "core/features/tenant/domain/entities/tenant.h"

namespace tarnwell {

class TenantRepository;

// Stores a new tenant; gives its row id.
class InsertTenantUseCase final : public UseCase<std::int64_t, SingleEntityParams<Tenant>> {
public:
    explicit InsertTenantUseCase(std::shared_ptr<TenantRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(SingleEntityParams<Tenant> params) override;

private:
    // Shared ownership: the repository lives at least as long as this use case.
    std::shared_ptr<TenantRepository> repository_;
};

}  // namespace tarnwell
