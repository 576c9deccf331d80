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

// The "oid" of the account a bearer token names; none for a token that is not shaped like a
// JSON Web Token with one.
std::optional<std::string> accountOidOf(const std::string& token);

// Why a request below an ERP instance may not go on: 401 without the bearer token, 403 when
// its registration header is not the code the server issued to that account for that
// instance. None when it may.
struct RegistrationRefusal {
    int status = 0;
    std::string message;
};
std::optional<RegistrationRefusal> registrationRefusal(const DataStore& data,
                                                       const httplib::Request& request,
                                                       const std::string& erpInstanceCode);

}  // namespace tarnwell::devserver
