#pragma once

#include <QCoroTask>
#include <memory>

#include "core/presentation/app/i_registration_state_source.h"
#include "core/presentation/state/state_holder.h"
#include "create_registration_state.h"
#include "features/authentication/features/registration/domain/usecases/create_user_registration_use_case.h"

class QWidget;

namespace tarnwell {

class TopLevelBlocs;

// Runs the device registration for the screens; the root view follows its outcome.
class CreateRegistrationCubit final : public StateHolder<CreateRegistrationState>,
                                      public IRegistrationStateSource {
public:
    explicit CreateRegistrationCubit(
        std::shared_ptr<CreateUserRegistrationUseCase> createRegistration)
        : StateHolder(RegistrationInitial{}), createRegistration_(std::move(createRegistration)) {}

    // Registering, then registered or failed with the failure's message. An error on the way
    // is reported to the crash reporter and ends the attempt failed with the error's text.
    [[nodiscard]] QCoro::Task<void> registerUser(RegistrationApiParams params);

    QMetaObject::Connection listen(QObject* receiver,
                                   std::function<void(const Outcome&)> listener) override;

    static Outcome outcomeOf(const CreateRegistrationState& state);
    // The one the root view listens to, shared with the views below it; none outside the
    // application's view.
    static std::shared_ptr<CreateRegistrationCubit> of(const QWidget* view);
    // The root view's, from its providers; none without them.
    static std::shared_ptr<CreateRegistrationCubit> of(TopLevelBlocs* blocs);

private:
    std::shared_ptr<CreateUserRegistrationUseCase> createRegistration_;
};

}  // namespace tarnwell
