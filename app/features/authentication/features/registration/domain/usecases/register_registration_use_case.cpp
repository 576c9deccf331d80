/*
 * Brings the stored registration of a user and ERP instance in line with a new one: the pair is
 * looked up first, and the outcome picks an insert, no write or a replacement.
 */
#include "register_registration_use_case.h"

namespace tarnwell {

QCoro::Task<RegisterRegistrationUseCase::Result> RegisterRegistrationUseCase::call(
    RegisterRegistrationParams params) {
    const GetByUserErpInstanceParams ids{params.userId, params.erpInstanceId};
    const auto lookedUp = co_await getStored_->call(ids);
    const std::optional<Registration> stored = lookedUp.right();
    if (!stored) {
        // The copy takes its ids from the params, overriding whatever the given registration held.
        Registration registration = params.registration;
        registration.userId = params.userId;
        registration.erpInstanceId = params.erpInstanceId;
        SingleEntityParams<Registration> insertParams{std::move(registration)};
        // A failed insert leaves no row to mark; the read-back that follows reports it.
        co_await insert_->call(std::move(insertParams));
        co_return co_await markLatest_->call(ids);
    }
    // With the same code, neither the row nor its latest-sign-in mark is touched.
    if (stored->registrationCode == params.registration.registrationCode) {
        co_return Right();
    }
    // Starts from the stored row, so the code is the one field changed here.
    Registration renewed = *stored;
    renewed.registrationCode = params.registration.registrationCode;
    SingleEntityParams<Registration> replaceParams{std::move(renewed)};
    co_await replace_->call(std::move(replaceParams));
    // An unset mark counts as not latest.
    if (!stored->isLatestSignIn.value_or(false)) {
        co_await markLatest_->call(ids);
    }
    co_return Right();
}

}  // namespace tarnwell
