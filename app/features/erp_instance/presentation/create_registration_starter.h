#pragma once

#include <memory>

#include "i_user_registration_starter.h"

class QWidget;

namespace tarnwell {

class CreateRegistrationCubit;

// Starts registrations on the root view's CreateRegistrationCubit, whose outcome the root
// view follows.
class CreateRegistrationStarter final : public IUserRegistrationStarter {
public:
    explicit CreateRegistrationStarter(std::shared_ptr<CreateRegistrationCubit> cubit);

    // Over the holder the view's providers share; none outside the application's view.
    static std::shared_ptr<IUserRegistrationStarter> of(const QWidget* view);

    QCoro::Task<void> registerUser(RegistrationApiParams params) override;

private:
    std::shared_ptr<CreateRegistrationCubit> cubit_;
};

}  // namespace tarnwell
