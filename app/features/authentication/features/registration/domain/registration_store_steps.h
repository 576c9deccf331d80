#pragma once

#include <functional>
#include <memory>

#include "core/data/datasource/db/offline/i_query_executor.h"
#include "core/features/tenant/domain/usecases/register_tenant_use_case.h"
#include "core/features/user/domain/usecases/register_user_use_case.h"
#include "features/authentication/features/registration/domain/usecases/init_registration_local_storage_use_case.h"
#include "features/authentication/features/registration/domain/usecases/register_registration_use_case.h"
#include "features/erp_instance/domain/usecases/register_erp_instance_use_case.h"

namespace tarnwell {

// The use cases that store a new registration, all working on one executor: the transaction
// that stores the tenant, ERP instance, user and registration rows together. Statements on the
// database itself would wait for that transaction to end.
struct RegistrationStoreSteps {
    std::shared_ptr<RegisterTenantUseCase> registerTenant;
    std::shared_ptr<RegisterErpInstanceUseCase> registerErpInstance;
    std::shared_ptr<RegisterUserUseCase> registerUser;
    std::shared_ptr<RegisterRegistrationUseCase> registerRegistration;
    std::shared_ptr<InitRegistrationLocalStorageUseCase> initRegistrationLocalStorage;

    // The steps over the executor, which must outlive them; the signed-in user comes from the
    // given use case.
    static RegistrationStoreSteps over(IQueryExecutor& executor,
                                       std::shared_ptr<GetAuthenticatedUserOnlineUseCase> user);
};

using RegistrationStoreStepsFactory =
    std::function<RegistrationStoreSteps(IQueryExecutor& executor)>;

}  // namespace tarnwell
