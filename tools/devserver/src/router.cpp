/*
 * Tries the added routes in turn and hands the request to the first whose path and method both
 * fit. If none does, the methods collected on the way decide the answer: the fallback or a 404
 * when no path matched, a 405 when only the method was wrong. The two helpers at the end read a
 * request on their own and use no router state.
 */
#include "router.h"

#include <httplib.h>

#include <algorithm>
#include <array>

#include "json_response.h"

namespace tarnwell::devserver {

namespace {

// A HEAD request is answered like a GET; the server leaves the body out.
bool methodFits(const std::string& routeMethod, const std::string& requestMethod) {
    return routeMethod == requestMethod || (requestMethod == "HEAD" && routeMethod == "GET");
}

void sendMethodNotAllowed(httplib::Response& response, const std::string& allowed) {
    sendError(response, 405, "Method not allowed");
    response.set_header("Allow", allowed);
}

constexpr std::array connectionPseudoHeaders{"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR",
                                             "LOCAL_PORT"};

}  // namespace

void Router::add(std::string method, const std::string& pathPattern, Handler handler) {
    routes_.push_back(Route{std::move(method), std::regex(pathPattern), std::move(handler)});
}

void Router::dispatch(const httplib::Request& request, httplib::Response& response) const {
    std::string allowed;
    // The order of adding decides between overlapping patterns. The groups in match point into
    // request.path, so they last no longer than the request.
    for (const auto& route : routes_) {
        std::smatch match;
        if (!std::regex_match(request.path, match, route.path)) {
            continue;
        }
        if (methodFits(route.method, request.method)) {
            route.handler(request, response, match);
            return;
        }
        // The search goes on after a wrong method, as a later route may fit; GET and PUT routes
        // asked with DELETE end up as "GET, PUT".
        allowed += (allowed.empty() ? "" : ", ") + route.method;
    }
    if (allowed.empty() && fallback_ && fallback_(request, response)) {
        return;
    }
    if (allowed.empty()) {
        sendError(response, 404, "Not found");
    } else {
        sendMethodNotAllowed(response, allowed);
    }
}

std::string queryOf(const httplib::Request& request) {
    // Only the first '?' separates, so "/a?b=1?c" gives "b=1?c".
    const auto mark = request.target.find('?');
    return mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
}

bool isConnectionPseudoHeader(std::string_view name) {
    return std::ranges::find(connectionPseudoHeaders, name) != connectionPseudoHeaders.end();
}

}  // namespace tarnwell::devserver
