/*
 * Resolves the signed-in user to a row id by reading the user, looking up its oid and inserting a
 * row when no stored id is found.
 */
#include "register_user_use_case.h"

#include "core/error/db_exception.h"

namespace tarnwell {

QCoro::Task<RegisterUserUseCase::Result> RegisterUserUseCase::call(NoParams) {
    User user = co_await signedInUser_->getParsedResult(NoParams{});
    const std::optional<std::optional<User>> stored =
        co_await getByOid_->getOptionalParsedResult(user.oid());
    // The lookup's result, the user in it and that user's id are each optional, so all three are
    // tested before the id is read.
    if (stored && *stored && (*stored)->id()) {
        const std::int64_t id = *(*stored)->id();
        co_return Right(id);
    }
    FailureFunction throwDBException = [] {
        throw DBException();
    };
    SingleEntityParams<User> params{std::move(user)};
    const std::int64_t id =
        co_await insert_->getParsedResult(std::move(params), std::move(throwDBException));
    co_return Right(id);
}

}  // namespace tarnwell
