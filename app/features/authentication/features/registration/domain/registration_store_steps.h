#pragma once

#include <functional>
#include <memory>

#include "core/data/datasource/db/offline/i_query_executor.h"
#include "core/domain/usecases/use_case.h"
#include "core/features/tenant/domain/usecases/register_tenant_use_case.h"
#include "core/features/user/domain/usecases/register_user_use_case.h"
#include "features/authentication/features/registration/domain/params/register_erp_instance_params.h"
#include "features/authentication/features/registration/domain/usecases/init_registration_local_storage_use_case.h"
#include "features/authentication/features/registration/domain/usecases/register_registration_use_case.h"

namespace tarnwell {

// The use cases that store a new registration, all working on one executor: the transaction
// that stores the tenant, ERP instance, user and registration rows together. Statements on the
// database itself would wait for that transaction to end. The injection builds them anew over
// each registration's transaction.
struct RegistrationStoreSteps {
    std::shared_ptr<RegisterTenantUseCase> registerTenant;
    // The ERP instance's row id: the stored one of its code, or a new row.
    std::shared_ptr<UseCase<std::int64_t, RegisterErpInstanceParams>> registerErpInstance;
    std::shared_ptr<RegisterUserUseCase> registerUser;
    std::shared_ptr<RegisterRegistrationUseCase> registerRegistration;
    std::shared_ptr<InitRegistrationLocalStorageUseCase> initRegistrationLocalStorage;
};

// The steps over an executor, which must outlive them.
using RegistrationStoreStepsFactory =
    std::function<RegistrationStoreSteps(IQueryExecutor& executor)>;

}  // namespace tarnwell
