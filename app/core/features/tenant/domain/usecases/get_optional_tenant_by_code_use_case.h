/*
 * Wraps the repository's look-up by code as a use case, which RegisterTenantUseCase runs before it
 * decides to insert.
 */
#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "core/features/tenant/domain/entities/tenant.h"

namespace tarnwell {

// A forward declaration is enough, as the header merely holds a shared pointer to it.
class TenantRepository;

// The stored tenant of a code, if any.
class GetOptionalTenantByCodeUseCase final : public UseCase<std::optional<Tenant>, QString> {
public:
    explicit GetOptionalTenantByCodeUseCase(std::shared_ptr<TenantRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(QString code) override;

private:
    std::shared_ptr<TenantRepository> repository_;
};

}  // namespace tarnwell
