#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "api_create_registration_use_case.h"
#include "core/domain/usecases/run_transaction_use_case.h"
#include "core/domain/usecases/use_case.h"
#include "features/authentication/domain/repositories/i_external_authentication_repository.h"
#include "features/authentication/features/registration/domain/params/registration_api_params.h"
#include "features/authentication/features/registration/domain/registration_store_steps.h"
#include "init_registration_local_storage_use_case.h"

namespace tarnwell {

// Registers the device with the chosen ERP instance for the signed-in user. A registration the
// device already holds is made current again without the server; otherwise the server's new
// registration is stored with its tenant, ERP instance and user in one transaction, which any
// error rolls back, and then becomes the context. An unreadable reply and a rolled-back
// transaction end with a failure, so the screen never waits for ever.
class CreateUserRegistrationUseCase final : public UseCase<Unit, RegistrationApiParams> {
public:
    static inline const QString kCannotGetUser = QStringLiteral("Cannot get authenticated user");
    static inline const QString kCannotCheckRegistration =
        QStringLiteral("Cannot check if user is registered.");
    static inline const QString kCannotCreateRegistration =
        QStringLiteral("Cannot create registration from api.");
    static inline const QString kCannotStoreRegistration =
        QStringLiteral("Cannot store registration.");

    CreateUserRegistrationUseCase(
        std::shared_ptr<RunTransactionUseCase> runTransaction,
        std::shared_ptr<ApiCreateRegistrationUseCase> apiCreateRegistration,
        RegistrationStoreStepsFactory storeSteps,
        std::shared_ptr<InitRegistrationLocalStorageUseCase> initRegistrationLocalStorage,
        std::shared_ptr<RegistrationRepository> repository,
        std::shared_ptr<IExternalAuthenticationRepository> authentication)
        : runTransaction_(std::move(runTransaction)),
          apiCreateRegistration_(std::move(apiCreateRegistration)),
          storeSteps_(std::move(storeSteps)),
          initRegistrationLocalStorage_(std::move(initRegistrationLocalStorage)),
          repository_(std::move(repository)),
          authentication_(std::move(authentication)) {}

    [[nodiscard]] QCoro::Task<Result> call(RegistrationApiParams params) override;

private:
    // The server's new registration; none when it refused or its reply cannot be read.
    [[nodiscard]] QCoro::Task<std::optional<Registration>> askServer(QString erpInstanceCode);
    // What the user is told when the transaction was rolled back: the engine's own words, a
    // database failure, or a reply without what a registration needs.
    static AnyFailure storeFailureOf(const std::exception& error);
    [[nodiscard]] QCoro::Task<void> store(IQueryExecutor& transaction, Registration registration,
                                          User user);

    std::shared_ptr<RunTransactionUseCase> runTransaction_;
    std::shared_ptr<ApiCreateRegistrationUseCase> apiCreateRegistration_;
    RegistrationStoreStepsFactory storeSteps_;
    std::shared_ptr<InitRegistrationLocalStorageUseCase> initRegistrationLocalStorage_;
    std::shared_ptr<RegistrationRepository> repository_;
    std::shared_ptr<IExternalAuthenticationRepository> authentication_;
};

}  // namespace tarnwell
