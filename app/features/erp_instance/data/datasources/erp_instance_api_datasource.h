#pragma once

#include "core/data/datasource/remote/api_datasource.h"
#include "features/authentication/domain/repositories/i_external_authentication_repository.h"
#include "features/erp_instance/domain/entities/erp_instance.h"

namespace tarnwell {

// The ERP instances the signed-in account may use, as the server lists them.
class ErpInstanceApiDatasource final : public ApiDatasource<ErpInstance> {
public:
    ErpInstanceApiDatasource(std::shared_ptr<RestApiClient> restApi,
                             std::shared_ptr<IExternalAuthenticationRepository> authentication)
        : ApiDatasource(std::move(restApi), &ErpInstance::fromJson, std::move(authentication)) {}
};

}  // namespace tarnwell
