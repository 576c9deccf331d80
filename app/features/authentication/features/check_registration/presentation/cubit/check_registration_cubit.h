#pragma once

#include <QCoroTask>
#include <memory>

#include "check_registration_state.h"
#include "core/analytics/i_analytics_service.h"
#include "core/domain/usecases/use_case.h"
#include "core/features/user/domain/entities/user.h"
#include "core/features/user/domain/usecases/unique_username_param.h"
#include "core/presentation/state/state_holder.h"
#include "features/authentication/domain/i_registration_check.h"

namespace tarnwell {

// Decides after a sign-in whether the account is known on this device, restoring its context
// when it is. One for the whole application; it keeps its final state until sign-out resets it.
class CheckRegistrationCubit final : public StateHolder<CheckRegistrationState>,
                                     public IRegistrationCheck {
    Q_OBJECT
public:
    static inline const QString kOidNotFoundEvent = QStringLiteral("oid_not_found_from_db");

    // IsUserRegisteredUseCase and InitRegistrationLocalStorageUseCase.
    using IsUserRegistered = UseCase<bool, UniqueUsernameParam>;
    using InitRegistrationLocalStorage = UseCase<Unit, User>;

    CheckRegistrationCubit(
        std::shared_ptr<IAnalyticsService> analytics,
        std::shared_ptr<IsUserRegistered> isUserRegistered,
        std::shared_ptr<InitRegistrationLocalStorage> initRegistrationLocalStorage);

    // Completes once the lookup has answered; acting on the answer goes on without the caller.
    [[nodiscard]] QCoro::Task<void> checkUserRegistration(QString oid, QString name);
    void resetInitialState() override;

private:
    [[nodiscard]] QCoro::Task<void> actOn(Either<AnyFailure, bool> registered, QString oid,
                                          QString name);
    [[nodiscard]] QCoro::Task<void> restoreContext(QString oid, QString name);

    std::shared_ptr<IAnalyticsService> analytics_;
    std::shared_ptr<IsUserRegistered> isUserRegistered_;
    std::shared_ptr<InitRegistrationLocalStorage> initRegistrationLocalStorage_;
};

}  // namespace tarnwell
