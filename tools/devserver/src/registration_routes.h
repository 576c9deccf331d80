#pragma once

#include <optional>
#include <string>

namespace httplib {
struct Request;
}

namespace tarnwell::devserver {

class DataStore;
class Router;

// The ERP-instance list, the device registration and the control refresh under "/api/". The
// account is the one the bearer token names; a bearer that names no known account sees the
// sample organisation's instances, as clients with a made-up token do.
void addRegistrationRoutes(Router& router, const DataStore& data);

// The token of the "Authorization: Bearer" header; none without one.
std::optional<std::string> bearerOf(const httplib::Request& request);
// The registration code the server issues to the bearer's account for the ERP instance; none
// when the instance is unknown or not the account's.
std::optional<std::string> issuedRegistrationCode(const DataStore& data, const std::string& token,
                                                  const std::string& erpInstanceCode);

}  // namespace tarnwell::devserver
