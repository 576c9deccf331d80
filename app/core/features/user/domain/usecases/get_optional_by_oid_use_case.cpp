/*
 * Forwards the oid to the repository and returns its task directly, without a coroutine of its
 * own.
 */
#include "get_optional_by_oid_use_case.h"

#include "core/features/user/data/repositories/user_repository.h"

namespace tarnwell {

QCoro::Task<GetOptionalByOidUseCase::Result> GetOptionalByOidUseCase::call(QString oid) {
    return repository_->getOptionalByOid(std::move(oid));
}

}  // namespace tarnwell
