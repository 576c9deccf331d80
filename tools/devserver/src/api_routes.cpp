#include "api_routes.h"

#include <httplib.h>

#include "data_store.h"
#include "json_response.h"
#include "router.h"

namespace tarnwell::devserver {

namespace {

const Json& organisation(const DataStore& data) {
    static const Json empty = Json::object();
    const Json* found = data.find("organisation");
    return found != nullptr ? *found : empty;
}

Json requestBody(const httplib::Request& request) {
    return Json::parse(request.body, nullptr, false);
}

// The registration the server issues for a device: the request's fields and a code.
Json registrationFor(const Json& request, const std::string& erpInstanceCode) {
    Json registration = request.is_object() ? request : Json::object();
    registration["erpInstanceCode"] = erpInstanceCode;
    if (!registration.contains("registrationCode")) {
        registration["registrationCode"] = "REG-" + erpInstanceCode + "-0001";
    }
    return registration;
}

void addErpInstanceList(Router& router, const DataStore& data) {
    router.add("GET", "/api/", [&data](const auto&, httplib::Response& response, const auto&) {
        sendJson(response, 200,
                 envelope(200, "Success", organisation(data).value("erpInstances", Json::array())));
    });
}

void addRegistrationRoutes(Router& router) {
    router.add(
        "POST", "/api/(.+)/registrations",
        [](const httplib::Request& request, httplib::Response& response, const std::smatch& match) {
            const Json body = requestBody(request);
            if (body.is_discarded()) {
                sendError(response, 400, "The body is not JSON");
                return;
            }
            sendJson(response, 201,
                     envelope(201, "Registration created", registrationFor(body, match[1])));
        });
    router.add(
        "PUT", "/api/(.+)/control",
        [](const httplib::Request& request, httplib::Response& response, const std::smatch& match) {
            sendJson(response, 200,
                     envelope(200, "Control refreshed",
                              registrationFor(requestBody(request), match[1])));
        });
}

void addJobRoutes(Router& router) {
    const auto noJobs = [](const auto&, httplib::Response& response, const auto&) {
        sendJson(response, 200, envelope(200, "Success", Json::array()));
    };
    router.add("GET", "/api/jobs", noJobs);
    router.add("GET", "/api/(.+)/jobs", noJobs);
}

}  // namespace

void addApiRoutes(Router& router, const DataStore& data) {
    addErpInstanceList(router, data);
    addRegistrationRoutes(router);
    addJobRoutes(router);
}

}  // namespace tarnwell::devserver
