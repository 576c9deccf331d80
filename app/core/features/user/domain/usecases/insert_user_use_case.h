/*
 * Offers the insertion of one user as a use case, which takes the entity wrapped in a parameter
 * object.
 */
#pragma once

#include <memory>

#include "core/domain/usecases/single_entity_params.h"
#include "core/domain/usecases/use_case.h"
#include "core/features/user/domain/entities/user.h"

namespace tarnwell {

class UserRepository;

// Stores a new user; gives its row id.
class InsertUserUseCase final : public UseCase<std::int64_t, SingleEntityParams<User>> {
public:
    explicit InsertUserUseCase(std::shared_ptr<UserRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(SingleEntityParams<User> params) override;

private:
    // Shared ownership keeps the repository alive at least as long as this use case.
    std::shared_ptr<UserRepository> repository_;
};

}  // namespace tarnwell
