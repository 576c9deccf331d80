#pragma once

namespace tarnwell::devserver {

class DataStore;
class Router;

// The organisation's REST API under "/api/", answered from the sample organisation. Paths
// below an ERP instance code take the code as it was sent, percent-decoded. The job routes,
// which need the object store, are added by the server itself (job_routes.h).
void addApiRoutes(Router& router, const DataStore& data);

}  // namespace tarnwell::devserver
