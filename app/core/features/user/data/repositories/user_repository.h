/*
 * Adds lookups by oid to the generic repository: one maps the found row to an entity, the other
 * passes the manager's yes or no straight on.
 */
#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "core/data/i_simplified_repository.h"
#include "core/features/user/data/datasources/user_db_manager.h"
#include "core/features/user/data/mappers/user_mapper.h"

namespace tarnwell {

class UserRepository : public ISimplifiedRepository<User, DB_User, UserSchemaCompanion> {
public:
    // The base takes a copy of the manager before the member moves from it, since bases are
    // initialised first.
    UserRepository(std::shared_ptr<UserDbManager> manager, std::shared_ptr<UserEntityMapper> mapper)
        : ISimplifiedRepository(manager, mapper), users_(std::move(manager)) {}

    // Never a Left: a database error is thrown.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, std::optional<User>>> getOptionalByOid(
        QString oid);
    [[nodiscard]] QCoro::Task<Either<AnyFailure, bool>> isUserRegistered(QString oid) {
        return users_->isUserCreated(std::move(oid));
    }

private:
    // Kept under its concrete type, because the oid queries are called through it.
    std::shared_ptr<UserDbManager> users_;
};

}  // namespace tarnwell
