#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "core/features/user/data/repositories/user_repository.h"

namespace tarnwell {

// The stored user of an oid, if any.
class GetOptionalByOidUseCase final : public UseCase<std::optional<User>, QString> {
public:
    explicit GetOptionalByOidUseCase(std::shared_ptr<UserRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(QString oid) override {
        return repository_->getOptionalByOid(std::move(oid));
    }

private:
    std::shared_ptr<UserRepository> repository_;
};

}  // namespace tarnwell
