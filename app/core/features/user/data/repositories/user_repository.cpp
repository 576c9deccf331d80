/*
 * Awaits the row of an oid and hands it to the mapper as an optional, so an unknown oid still ends
 * in a Right.
 */
#include "user_repository.h"

namespace tarnwell {

QCoro::Task<Either<AnyFailure, std::optional<User>>> UserRepository::getOptionalByOid(QString oid) {
    const std::optional<DB_User> row = co_await users_->getOptionalByOid(std::move(oid));
    std::optional<User> user = mapper_->toEntityOrNull(row);
    co_return Right(std::move(user));
}

}  // namespace tarnwell
