/*
 * Clears the registration, then signs out; if clearing throws, sign-out never starts.
 */
#include "sign_out_use_case.h"

namespace tarnwell {

QCoro::Task<SignOutUseCase::Result> SignOutUseCase::call(NoParams) {
    co_await clearRegistration_->call(NoParams{});
    co_return co_await repository_->logOut();
}

}  // namespace tarnwell
