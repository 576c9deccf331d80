#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "unique_username_param.h"

namespace tarnwell {

class UserRepository;

// Whether the account has ever registered on this device, with any ERP instance.
class IsUserRegisteredUseCase final : public UseCase<bool, UniqueUsernameParam> {
public:
    explicit IsUserRegisteredUseCase(std::shared_ptr<UserRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(UniqueUsernameParam param) override;

private:
    std::shared_ptr<UserRepository> repository_;
};

}  // namespace tarnwell
