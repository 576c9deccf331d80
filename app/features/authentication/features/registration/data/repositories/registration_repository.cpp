/*
 * Reads and updates registration rows through the database manager, and sends the device's
 * registration and control refresh requests to the server. Entities are made from the manager's
 * rows by the mapper; lookups that may find nothing answer with an optional inside a Right, so a
 * caller checks both. The two server calls check the ERP instance code, build an address and share
 * one send step, which makes a new data source for that address. That step turns an ApiException
 * into a Left, while the database methods let errors pass to the caller.
 */
#include "registration_repository.h"

#include "core/data/datasource/remote/api_constants.h"
#include "core/error/api_exception.h"
#include "core/utils/crash_reporter.h"
#include "features/authentication/features/registration/domain/registration_device_info.h"

namespace tarnwell {

// The manager and mapper are passed to the base class unmoved, because it is initialised first;
// moving them there could leave the typed members below with null pointers.
RegistrationRepository::RegistrationRepository(
    std::shared_ptr<RegistrationDBManager> manager, std::shared_ptr<RegistrationMapper> mapper,
    std::shared_ptr<RestApiClient::TokenUseCase> tokens,
    std::shared_ptr<IExternalAuthenticationRepository> authentication)
    : ISimplifiedRepository(manager, mapper),
      registrations_(std::move(manager)),
      registrationMapper_(std::move(mapper)),
      tokens_(std::move(tokens)),
      authentication_(std::move(authentication)) {
}

QCoro::Task<Either<AnyFailure, std::optional<Registration>>>
RegistrationRepository::getOptionalByUserIdErpInstanceId(qint64 erpInstanceId, qint64 userId) {
    // The manager takes the user id first, the reverse of this method's own parameters. Both are
    // qint64, so swapped arguments would still compile and look up another pair.
    const std::optional<DB_Registration> row =
        co_await registrations_->getOptionalByUserIdErpInstanceId(userId, erpInstanceId);
    std::optional<Registration> registration = registrationMapper_->toEntityOrNull(row);
    co_return Right(std::move(registration));
}

QCoro::Task<Either<AnyFailure, std::optional<Registration>>>
RegistrationRepository::getOptionalByCode(QString code) {
    const std::optional<DB_Registration> row =
        co_await registrations_->getOptionalByCode(std::move(code));
    std::optional<Registration> registration = registrationMapper_->toEntityOrNull(row);
    co_return Right(std::move(registration));
}

QCoro::Task<Either<AnyFailure, std::optional<QString>>>
RegistrationRepository::getOptionalCodeByUserOidErpInstanceCode(QString erpInstanceCode,
                                                                QString oid) {
    std::optional<QString> code = co_await registrations_->getOptionalCodeByUserOidErpInstanceCode(
        std::move(erpInstanceCode), std::move(oid));
    co_return Right(std::move(code));
}

QCoro::Task<Either<AnyFailure, Registration>> RegistrationRepository::getUserRegistration(
    User user) {
    // The lookup uses only the user's oid. A model comes back rather than an optional, so there is
    // no empty answer to handle here.
    const RegistrationModel model = co_await registrations_->getUserRegistration(user.oid());
    Registration registration = registrationMapper_->fromModel(model);
    co_return Right(std::move(registration));
}

QCoro::Task<Either<AnyFailure, Unit>> RegistrationRepository::updateOnLastSignIn(
    qint64 erpInstanceId, qint64 userId) {
    // Here the manager takes the ids in this method's own order, unlike in the lookup by the same
    // pair.
    co_await registrations_->updateOnLatestSignIn(erpInstanceId, userId);
    co_return Right();
}

QCoro::Task<Either<AnyFailure, Unit>> RegistrationRepository::updateOnLastSignInByCode(
    QString code) {
    co_await registrations_->updateOnLastSignInByCode(std::move(code));
    co_return Right();
}

QCoro::Task<Either<AnyFailure, Registration>> RegistrationRepository::apiCreateRegistration(
    QString erpInstanceCode) {
    // The test compares the whole code: ".." is refused here, while "a.b" goes on to an address.
    if (isDotSegment(erpInstanceCode)) {
        ApiFailure refused = dotSegmentRefused();
        co_return Left(std::move(refused));
    }
    QString address = ApiConstants::getCreateRegistrationUrl(erpInstanceCode);
    co_return co_await send(std::move(address), Request::post);
}

QCoro::Task<Either<AnyFailure, Registration>> RegistrationRepository::apiControlRefresh(
    QString erpInstanceCode) {
    if (isDotSegment(erpInstanceCode)) {
        ApiFailure refused = dotSegmentRefused();
        co_return Left(std::move(refused));
    }
    QString address = ApiConstants::getControlRefreshUrl(erpInstanceCode);
    co_return co_await send(std::move(address), Request::put);
}

bool RegistrationRepository::isDotSegment(const QString& erpInstanceCode) {
    // Percent-encoding leaves "." and ".." as they are, and an address resolves them: the
    // request would leave the instance's path. No instance can be addressed by such a code.
    return erpInstanceCode == QLatin1String(".") || erpInstanceCode == QLatin1String("..");
}

ApiFailure RegistrationRepository::dotSegmentRefused() {
    return ApiFailure(kRegistrationFailed,
                      QStringLiteral("The ERP instance code cannot be part of an address"));
}

std::shared_ptr<RegistrationApiDatasource> RegistrationRepository::datasourceFor(
    const QString& address) {
    // The client is built for one address, so each call needs its own; the token source and
    // sign-in repository are shared between them.
    auto client = std::make_shared<RestApi<Registration>>(tokens_, address);
    datasource_ = std::make_shared<RegistrationApiDatasource>(std::move(client), authentication_);
    return datasource_;
}

QCoro::Task<Either<AnyFailure, Registration>> RegistrationRepository::send(QString address,
                                                                           Request request) {
    // Held here too: a later call replaces the repository's data source.
    const std::shared_ptr<RegistrationApiDatasource> datasource = datasourceFor(address);
    Json body = RegistrationDeviceInfo::current().toJson();
    // Both start empty and one is filled: a request that returns sets the registration, an
    // ApiException sets the failure. Any other exception leaves this method without being recorded
    // here.
    std::optional<ApiException> failure;
    std::optional<Registration> registration;
    try {
        if (request == Request::post) {
            registration = co_await datasource->post(std::move(body));
        } else {
            registration = co_await datasource->put(std::move(body));
        }
    } catch (const ApiException& error) {
        failure = error;
    }
    if (failure) {
        CrashReporter::recordException(*failure);
        co_return Left(ApiFailure(kRegistrationFailed, failure->message()));
    }
    // Without a failure, post or put has returned and assigned the registration, so the
    // dereference holds.
    co_return Right(std::move(*registration));
}

}  // namespace tarnwell
