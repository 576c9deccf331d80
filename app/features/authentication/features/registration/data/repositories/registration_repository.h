#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "core/data/datasource/remote/rest_api.h"
#include "core/data/i_simplified_repository.h"
#include "core/features/user/domain/entities/user.h"
#include "features/authentication/domain/repositories/i_external_authentication_repository.h"
#include "features/authentication/features/registration/data/datasources/registration_api_datasource.h"
#include "features/authentication/features/registration/data/datasources/registration_db_manager.h"
#include "features/authentication/features/registration/data/mappers/registration_mapper.h"

namespace tarnwell {

// The registrations of this device and the server's registration requests. The reads and
// updates return no Left of their own: errors are thrown.
class RegistrationRepository
    : public ISimplifiedRepository<Registration, DB_Registration, RegistrationSchemaCompanion> {
public:
    static inline const QString kRegistrationFailed = QStringLiteral("Registration failed.");

    // The token source and the sign-in repository serve the data source that each server call
    // builds for its own address.
    RegistrationRepository(std::shared_ptr<RegistrationDBManager> manager,
                           std::shared_ptr<RegistrationMapper> mapper,
                           std::shared_ptr<RestApiClient::TokenUseCase> tokens,
                           std::shared_ptr<IExternalAuthenticationRepository> authentication);

    [[nodiscard]] QCoro::Task<Either<AnyFailure, std::optional<Registration>>>
    getOptionalByUserIdErpInstanceId(qint64 erpInstanceId, qint64 userId);
    [[nodiscard]] QCoro::Task<Either<AnyFailure, std::optional<Registration>>> getOptionalByCode(
        QString code);
    [[nodiscard]] QCoro::Task<Either<AnyFailure, std::optional<QString>>>
    getOptionalCodeByUserOidErpInstanceCode(QString erpInstanceCode, QString oid);
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Registration>> getUserRegistration(User user);
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> updateOnLastSignIn(qint64 erpInstanceId,
                                                                           qint64 userId);
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> updateOnLastSignInByCode(QString code);

    // POST of the device identity below the ERP instance code; "Registration failed." when the
    // server refuses or cannot be reached, or the code cannot be one segment of the address
    // ("." or ".."), which sends nothing. A reply that cannot be read throws.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Registration>> apiCreateRegistration(
        QString erpInstanceCode);
    // PUT of the device identity to the ERP instance's control address; failures as above.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Registration>> apiControlRefresh(
        QString erpInstanceCode);

private:
    enum class Request { post, put };

    static bool isDotSegment(const QString& erpInstanceCode);
    static ApiFailure dotSegmentRefused();
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Registration>> send(QString address,
                                                                     Request request);
    std::shared_ptr<RegistrationApiDatasource> datasourceFor(const QString& address);

    std::shared_ptr<RegistrationDBManager> registrations_;
    std::shared_ptr<RegistrationMapper> registrationMapper_;
    std::shared_ptr<RestApiClient::TokenUseCase> tokens_;
    std::shared_ptr<IExternalAuthenticationRepository> authentication_;
    // The data source of the latest server call.
    std::shared_ptr<RegistrationApiDatasource> datasource_;
};

}  // namespace tarnwell
