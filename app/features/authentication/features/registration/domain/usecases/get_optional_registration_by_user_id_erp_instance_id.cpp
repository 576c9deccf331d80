/*
 * Looks up the registration that ties a user to an ERP instance.
 */
#include "get_optional_registration_by_user_id_erp_instance_id.h"

#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

QCoro::Task<GetOptionalRegistrationByUserIdErpInstanceId::Result>
GetOptionalRegistrationByUserIdErpInstanceId::call(GetByUserErpInstanceParams params) {
    // The repository takes the ERP instance id first, then the user id.
    return repository_->getOptionalByUserIdErpInstanceId(params.erpInstanceId, params.userId);
}

}  // namespace tarnwell
