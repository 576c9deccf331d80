#include "router.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "json.h"

namespace tarnwell::devserver {
namespace {

httplib::Response dispatch(const Router& router, const std::string& method,
                           const std::string& path) {
    httplib::Request request;
    request.method = method;
    request.path = path;
    httplib::Response response;
    router.dispatch(request, response);
    return response;
}

Router sampleRouter() {
    Router router;
    router.add("GET", "/users/([^/]+)", [](const auto&, auto& response, const auto& match) {
        response.status = 200;
        response.body = "user " + match[1].str();
    });
    router.add("DELETE", "/users/([^/]+)",
               [](const auto&, auto& response, const auto&) { response.status = 204; });
    router.add("GET", "/users", [](const auto&, auto& response, const auto&) {
        response.status = 200;
        response.body = "all users";
    });
    return router;
}

TEST(RouterTest, PicksTheRouteByMethodAndWholePath) {
    const Router router = sampleRouter();
    const struct {
        const char* method;
        const char* path;
        int status;
        const char* body;
    } cases[] = {
        {"GET", "/users/u7", 200, "user u7"},     {"HEAD", "/users/u7", 200, "user u7"},
        {"DELETE", "/users/u7", 204, ""},         {"GET", "/users", 200, "all users"},
        {"GET", "/users/u7/extra", 404, nullptr}, {"GET", "/prefix/users", 404, nullptr},
        {"POST", "/users", 405, nullptr},         {"PUT", "/users/u7", 405, nullptr},
    };
    for (const auto& c : cases) {
        const httplib::Response response = dispatch(router, c.method, c.path);
        EXPECT_EQ(response.status, c.status) << c.method << " " << c.path;
        if (c.body != nullptr) {
            EXPECT_EQ(response.body, c.body) << c.method << " " << c.path;
        }
    }
}

TEST(RouterTest, AnswersMissesWithTheErrorEnvelope) {
    const Router router = sampleRouter();

    const httplib::Response missing = dispatch(router, "GET", "/nowhere");
    EXPECT_EQ(Json::parse(missing.body),
              Json::parse(R"({"version":"1","statusCode":404,"message":"Not found","data":null})"));

    const httplib::Response wrongMethod = dispatch(router, "PUT", "/users/u7");
    EXPECT_EQ(Json::parse(wrongMethod.body).at("statusCode"), 405);
    EXPECT_EQ(wrongMethod.get_header_value("Allow"), "GET, DELETE");
}

TEST(RouterTest, TheFallbackAnswersOnlyPathsNoRouteFitsAndMayDecline) {
    Router router = sampleRouter();
    router.setFallback([](const httplib::Request& request, httplib::Response& response) {
        if (!request.path.starts_with("/store/")) {
            return false;
        }
        response.status = 418;
        return true;
    });

    EXPECT_EQ(dispatch(router, "GET", "/store/x").status, 418);
    EXPECT_EQ(dispatch(router, "GET", "/nowhere").status, 404);
    EXPECT_EQ(dispatch(router, "PUT", "/users/u7").status, 405);
    EXPECT_EQ(dispatch(router, "GET", "/users").status, 200);
}

}  // namespace
}  // namespace tarnwell::devserver
