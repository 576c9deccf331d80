#pragma once

#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace tarnwell::devserver {

// Finds the handler of a request by method and path. Paths are regular expressions matched
// against the whole path; their groups reach the handler, e.g. "/api/v1/users/([^/]+)".
// Routes are added before the server starts and only read afterwards.
class Router {
public:
    using Handler =
        std::function<void(const httplib::Request&, httplib::Response&, const std::smatch&)>;

    // Answers what no route's path fits, or leaves it to the 404 by returning false.
    using Fallback = std::function<bool(const httplib::Request&, httplib::Response&)>;

    void add(std::string method, const std::string& pathPattern, Handler handler);
    void setFallback(Fallback fallback) { fallback_ = std::move(fallback); }

    // Answers 404, or 405 for a known path asked with another method, when no route fits.
    void dispatch(const httplib::Request& request, httplib::Response& response) const;

private:
    struct Route {
        std::string method;
        std::regex path;
        Handler handler;
    };

    std::vector<Route> routes_;
    Fallback fallback_;
};

// The query of a request's target as it was sent, without the '?'; empty when there is none.
std::string queryOf(const httplib::Request& request);

// cpp-httplib files the connection's addresses among the headers; the client never sent them.
bool isConnectionPseudoHeader(std::string_view name);

}  // namespace tarnwell::devserver
