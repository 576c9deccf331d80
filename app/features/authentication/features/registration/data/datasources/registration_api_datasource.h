#pragma once

#include "core/data/datasource/remote/api_datasource.h"
#include "features/authentication/domain/repositories/i_external_authentication_repository.h"
#include "features/authentication/features/registration/domain/entities/registration.h"

namespace tarnwell {

// The registration and control-refresh requests: one address each, the reply's "data" read as
// a registration.
class RegistrationApiDatasource final : public ApiDatasource<Registration> {
public:
    RegistrationApiDatasource(std::shared_ptr<RestApiClient> restApi,
                              std::shared_ptr<IExternalAuthenticationRepository> authentication)
        : ApiDatasource(std::move(restApi), &Registration::fromJson, std::move(authentication)) {}
};

}  // namespace tarnwell
