/*
 * Registers the API's routes in three groups; registration and datasets answer from the data
 * store, force sync works without it.
 */
#include "api_routes.h"

#include <httplib.h>

#include "dataset_routes.h"
#include "force_sync_routes.h"
#include "registration_routes.h"
#include "router.h"

namespace tarnwell::devserver {

void addApiRoutes(Router& router, const DataStore& data) {
    addRegistrationRoutes(router, data);
    addForceSyncRoutes(router);
    addDatasetRoutes(router, data);
}

}  // namespace tarnwell::devserver
