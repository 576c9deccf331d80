/*
 * Runs a DevServer inside the test process and checks that routes added after construction are
 * logged, faulted and guarded like the built-in ones, and that an early stop is kept. Serving runs
 * the server and hands out a client for it.
 */
#include "dev_server.h"

#include <gtest/gtest.h>
#include <chrono>
#include <future>

#include "serving_dev_server.h"

namespace tarnwell::devserver {
namespace {

using namespace std::chrono_literals;

DevServer serverWithSampleData() {
    return serverWithData();
}

TEST(DevServerTest, RoutesAddedLaterAreLoggedAndFaultedWithoutDoingAnything) {
    DevServer server = serverWithSampleData();
    // The handler holds server by reference and reads its data at request time, so server must
    // outlive the Serving below.
    server.router().add(
        "GET", "/api/v1/tenant", [&server](const auto&, auto& response, const auto&) {
            response.set_content(server.data().find("organisation")->at("tenant").dump(),
                                 "application/json");
        });
    Serving serving(server);
    auto client = serving.client();

    auto normal = client.Get("/api/v1/tenant");
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->body, server.data().find("organisation")->at("tenant").dump());
    ASSERT_EQ(client
                  .Post("/admin/faults", R"({"path":"/api/v1/*","status":503,"times":1})",
                        "application/json")
                  ->status,
              201);
    // The fault's path names no query, yet it hits: the query takes no part in the match.
    EXPECT_EQ(client.Get("/api/v1/tenant?again=1")->status, 503);

    const Json log = Json::parse(client.Get("/admin/requests")->body);
    // The admin POST and this reading of the log are not counted; the faulted request is.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].at("query"), "again=1");
}

TEST(DevServerTest, RouteThatThrowsAnswersTheErrorEnvelope) {
    DevServer server = serverWithSampleData();
    server.router().add("GET", "/api/v1/broken", [](const auto&, auto&, const auto&) {
        throw std::runtime_error("no such tenant");
    });
    Serving serving(server);

    auto response = serving.client().Get("/api/v1/broken");

    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 500);
    EXPECT_EQ(Json::parse(response->body), Json::parse(R"({"version":"1","statusCode":500,
                                                "message":"no such tenant","data":null})"));
}

// The server library ignores a stop that comes before its accept loop runs.
TEST(DevServerTest, StopBeforeListenIsNotLost) {
    DevServer server = serverWithSampleData();
    ASSERT_TRUE(server.bind(0));

    server.stop();
    // The future's destructor waits for listen() to return, so a lost stop would block the end of
    // the test.
    auto listening = std::async(std::launch::async, [&server] { server.listen(); });

    EXPECT_EQ(listening.wait_for(5s), std::future_status::ready);
    server.stop();  // so that a failure ends instead of hanging
}

}  // namespace
}  // namespace tarnwell::devserver
