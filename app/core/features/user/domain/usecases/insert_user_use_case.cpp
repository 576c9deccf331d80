/*
 * Hands the entity to the repository's insert in insertOrRollback mode and returns that task
 * without awaiting it.
 */
#include "insert_user_use_case.h"

#include "core/features/user/data/repositories/user_repository.h"

namespace tarnwell {

QCoro::Task<InsertUserUseCase::Result> InsertUserUseCase::call(SingleEntityParams<User> params) {
    return repository_->insert(std::move(params.entity), InsertMode::insertOrRollback);
}

}  // namespace tarnwell
