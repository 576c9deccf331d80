/*
 * Answers a force-sync request once its two headers are present, echoing the path's instance code
 * in the envelope; the code is not looked up and no synchronisation is run here.
 */
#include "force_sync_routes.h"

#include <httplib.h>

#include "json_response.h"
#include "router.h"

namespace tarnwell::devserver {

namespace {

// Tests presence only: the 7-character prefix "Bearer " without a token after it does not count.
bool hasBearerAndRegistration(const httplib::Request& request) {
    const std::string authorization = request.get_header_value("Authorization");
    const std::string bearer = "Bearer ";
    return authorization.starts_with(bearer) && authorization.size() > bearer.size()
           && !request.get_header_value("X-Orvale-Registration-Code").empty();
}

}  // namespace

void addForceSyncRoutes(Router& router) {
    router.add(
        "GET", "/api/([^/]+)/force-sync",
        [](const httplib::Request& request, httplib::Response& response, const std::smatch& match) {
            if (!hasBearerAndRegistration(request)) {
                sendError(response, 401, "Unauthorised");
                return;
            }
            sendJson(response, 200,
                     envelope(200, "Synchronisation started",
                              Json{{"erpInstanceCode", match[1].str()}}));
        });
}

}  // namespace tarnwell::devserver
