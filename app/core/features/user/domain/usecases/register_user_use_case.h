#pragma once

#include <memory>

#include "core/domain/usecases/no_params.h"
#include "core/domain/usecases/use_case.h"
#include "core/features/user/domain/entities/user.h"
#include "get_optional_by_oid_use_case.h"
#include "insert_user_use_case.h"

namespace tarnwell {

// The row id of the signed-in user: the stored one of its oid, unchanged, or a new row. Never a
// Left: every failure throws, so that the registration's transaction rolls back. The signed-in
// user comes from the sign-in, given as the use case that reads it.
class RegisterUserUseCase final : public UseCase<std::int64_t, NoParams> {
public:
    RegisterUserUseCase(std::shared_ptr<UseCase<User, NoParams>> signedInUser,
                        std::shared_ptr<GetOptionalByOidUseCase> getByOid,
                        std::shared_ptr<InsertUserUseCase> insert)
        : signedInUser_(std::move(signedInUser)),
          getByOid_(std::move(getByOid)),
          insert_(std::move(insert)) {}

    [[nodiscard]] QCoro::Task<Result> call(NoParams) override;

private:
    std::shared_ptr<UseCase<User, NoParams>> signedInUser_;
    std::shared_ptr<GetOptionalByOidUseCase> getByOid_;
    std::shared_ptr<InsertUserUseCase> insert_;
};

}  // namespace tarnwell
