#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/authentication/features/registration/domain/params/register_registration_params.h"
#include "get_optional_registration_by_user_id_erp_instance_id.h"
#include "insert_registration_use_case.h"
#include "replace_registration_use_case.h"
#include "update_on_last_sign_in_by_user_erp_instance_use_case.h"

namespace tarnwell {

// Stores the registration row of a new registration: a new row marked as the user's latest
// sign-in, or the stored row of this user and ERP instance with the new code.
class RegisterRegistrationUseCase final : public UseCase<Unit, RegisterRegistrationParams> {
public:
    RegisterRegistrationUseCase(
        std::shared_ptr<GetOptionalRegistrationByUserIdErpInstanceId> getStored,
        std::shared_ptr<UpdateOnLastSignInByUserErpInstanceUseCase> markLatest,
        std::shared_ptr<ReplaceRegistrationUseCase> replace,
        std::shared_ptr<InsertRegistrationUseCase> insert)
        : getStored_(std::move(getStored)),
          markLatest_(std::move(markLatest)),
          replace_(std::move(replace)),
          insert_(std::move(insert)) {}

    [[nodiscard]] QCoro::Task<Result> call(RegisterRegistrationParams params) override;

private:
    std::shared_ptr<GetOptionalRegistrationByUserIdErpInstanceId> getStored_;
    std::shared_ptr<UpdateOnLastSignInByUserErpInstanceUseCase> markLatest_;
    std::shared_ptr<ReplaceRegistrationUseCase> replace_;
    std::shared_ptr<InsertRegistrationUseCase> insert_;
};

}  // namespace tarnwell
