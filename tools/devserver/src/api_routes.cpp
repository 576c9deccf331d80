#include "api_routes.h"

#include <httplib.h>

#include "dataset_routes.h"
#include "force_sync_routes.h"
#include "json_response.h"
#include "registration_routes.h"
#include "router.h"

namespace tarnwell::devserver {

namespace {

void addJobRoutes(Router& router) {
    const auto noJobs = [](const auto&, httplib::Response& response, const auto&) {
        sendJson(response, 200, envelope(200, "Success", Json::array()));
    };
    router.add("GET", "/api/jobs", noJobs);
    router.add("GET", "/api/(.+)/jobs", noJobs);
}

}  // namespace

void addApiRoutes(Router& router, const DataStore& data) {
    addRegistrationRoutes(router, data);
    addJobRoutes(router);
    addForceSyncRoutes(router);
    addDatasetRoutes(router, data);
}

}  // namespace tarnwell::devserver
