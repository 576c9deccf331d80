#pragma once

namespace tarnwell::devserver {

class DataStore;
class Router;

// The ERP-instance list, the device registration and the control refresh under "/api/". The
// account is the one the bearer token names; a bearer that names no known account sees the
// sample organisation's instances, as clients with a made-up token do.
void addRegistrationRoutes(Router& router, const DataStore& data);

}  // namespace tarnwell::devserver
