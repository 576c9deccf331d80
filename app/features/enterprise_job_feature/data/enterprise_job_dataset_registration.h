#pragma once

#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"

namespace tarnwell::enterprise_job_dataset {

// A new service of the dataset with a new data access of its own and the shared REST client.
template <typename Service, typename Access>
std::shared_ptr<Service> newService() {
    return std::make_shared<Service>(std::make_shared<Access>(), sl().get<RestApi<Entity>>());
}

// The service as lazy singletons under its own class and under the engine's generic class,
// two separate instances: nothing in them keeps state.
template <typename Service, typename Access>
void registerServices() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<Service>(&newService<Service, Access>);
    using Engine = typename Service::Engine;
    locator.registerLazySingleton<Engine>(
        [] { return std::shared_ptr<Engine>(newService<Service, Access>()); });
}

}  // namespace tarnwell::enterprise_job_dataset
