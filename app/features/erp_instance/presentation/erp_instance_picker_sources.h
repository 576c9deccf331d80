#pragma once

#include <memory>

#include "features/authentication/presentation/bloc/authentication_state_holder.h"
#include "i_user_registration_starter.h"
#include "widgets/erp_instance_choice.h"

namespace tarnwell {

// What the picker registers with: the signed-in user of the sign-in state, and the root
// view's registration; and the choice its variants share.
struct ErpInstancePickerSources {
    std::shared_ptr<AuthenticationStateHolder> signIn;
    std::shared_ptr<IUserRegistrationStarter> registration;
    std::shared_ptr<ErpInstanceChoice> choice;
};

}  // namespace tarnwell
