/*
 * Puts the repository's lookup by oid behind the common use-case interface.
 */
#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "core/features/user/domain/entities/user.h"

namespace tarnwell {

// A declaration is enough for the shared_ptr member; the source file that calls the repository
// includes the full class.
class UserRepository;

// The stored user of an oid, if any.
class GetOptionalByOidUseCase final : public UseCase<std::optional<User>, QString> {
public:
    explicit GetOptionalByOidUseCase(std::shared_ptr<UserRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(QString oid) override;

private:
    std::shared_ptr<UserRepository> repository_;
};

}  // namespace tarnwell
