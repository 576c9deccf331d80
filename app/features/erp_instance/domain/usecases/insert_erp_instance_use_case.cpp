/*
 * Moves the entity out of its parameters into the repository's insert, with insertOrRollback as
 * the mode.
 */
#include "insert_erp_instance_use_case.h"

#include "features/erp_instance/data/repositories/erp_instance_repository.h"

namespace tarnwell {

QCoro::Task<InsertErpInstanceUseCase::Result> InsertErpInstanceUseCase::call(
    SingleEntityParams<ErpInstance> params) {
    return repository_->insert(std::move(params.entity), InsertMode::insertOrRollback);
}

}  // namespace tarnwell
