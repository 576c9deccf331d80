/*
 * Forwards the code to the repository's lookup in the local table; no match is a Right holding an
 * empty optional.
 */
#include "get_optional_erp_instance_by_code_use_case.h"

#include "features/erp_instance/data/repositories/erp_instance_repository.h"

namespace tarnwell {

QCoro::Task<GetOptionalErpInstanceByCodeUseCase::Result> GetOptionalErpInstanceByCodeUseCase::call(
    QString code) {
    return repository_->getOptionalByCode(std::move(code));
}

}  // namespace tarnwell
