/*
 * Registers the "/admin" routes, which add, list and clear faults, show and clear the request log,
 * and reset everything at once. The handlers hold references to the caller's injector and log, so
 * both must outlive the router's use of them.
 */
#include "admin_routes.h"

#include <httplib.h>

#include "fault_injector.h"
#include "json_response.h"
#include "request_log.h"
#include "router.h"

namespace tarnwell::devserver {

namespace {

void sendNoContent(httplib::Response& response) {
    response.status = 204;
}

void addFault(FaultInjector& faults, const httplib::Request& request, httplib::Response& response) {
    // The last argument turns exceptions off: bad JSON gives a discarded value, answered with 400
    // below.
    const Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded()) {
        sendError(response, 400, "The fault is not valid JSON");
        return;
    }
    auto fault = Fault::fromJson(body);
    if (!fault) {
        sendError(response, 400, fault.error());
        return;
    }
    // The injector assigns the id, which is stored before the reply so that the client receives
    // it.
    fault->id = faults.add(*fault);
    sendJson(response, 201, fault->toJson());
}

}  // namespace

void addAdminRoutes(Router& router, FaultInjector& faults, RequestLog& requests,
                    std::function<void()> resetOthers) {
    router.add("POST", "/admin/faults",
               [&faults](const auto& request, auto& response, const auto&) {
                   addFault(faults, request, response);
               });
    router.add("GET", "/admin/faults", [&faults](const auto&, auto& response, const auto&) {
        sendJson(response, 200, faults.toJson());
    });
    router.add("DELETE", "/admin/faults", [&faults](const auto&, auto& response, const auto&) {
        faults.clear();
        sendNoContent(response);
    });
    router.add("GET", "/admin/requests", [&requests](const auto&, auto& response, const auto&) {
        sendJson(response, 200, requests.toJson());
    });
    router.add("DELETE", "/admin/requests", [&requests](const auto&, auto& response, const auto&) {
        requests.clear();
        sendNoContent(response);
    });
    // resetOthers is captured by copy, since the parameter is gone when a request arrives.
    router.add("POST", "/admin/reset",
               [&faults, &requests, resetOthers](const auto&, auto& response, const auto&) {
                   faults.clear();
                   requests.clear();
                   // The default is an empty function, and calling one throws.
                   if (resetOthers) {
                       resetOthers();
                   }
                   sendNoContent(response);
               });
}

}  // namespace tarnwell::devserver
