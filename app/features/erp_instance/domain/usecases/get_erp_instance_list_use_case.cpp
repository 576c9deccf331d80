/*
 * Forwards to the repository's list call, where the sorting and the failure mapping are done.
 */
#include "get_erp_instance_list_use_case.h"

#include "features/erp_instance/data/repositories/erp_instance_repository.h"

namespace tarnwell {

QCoro::Task<GetErpInstanceListUseCase::Result> GetErpInstanceListUseCase::call(NoParams) {
    return repository_->getList();
}

}  // namespace tarnwell
