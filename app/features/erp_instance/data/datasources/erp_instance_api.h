#pragma once

#include "core/data/datasource/remote/rest_api.h"
#include "features/erp_instance/domain/entities/erp_instance.h"

namespace tarnwell {

// The REST client of the ERP-instance list, on the API's base address itself.
class ErpInstanceApi final : public RestApi<ErpInstance> {
public:
    using RestApi::RestApi;
};

}  // namespace tarnwell
