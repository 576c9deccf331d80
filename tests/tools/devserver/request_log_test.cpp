#include "running_dev_server_test.h"

namespace tarnwell::devserver {
namespace {

using RequestLogTest = RunningDevServerTest;

TEST_F(RequestLogTest, RecordsEachRequestInOrderWithItsContent) {
    auto cl = client();
    ASSERT_TRUE(cl.Get("/health?b=2&a=%20x", {{"X-Trace", "t-1"}, {"Authorization", "Bearer k"}}));
    ASSERT_TRUE(
        cl.Post("/api/v1/forms", {{"X-Trace", "t-2"}}, R"({"form":"F1"})", "application/json"));
    ASSERT_TRUE(cl.Delete("/api/v1/forms/F1"));

    const Json log = server_.requests();

    ASSERT_EQ(log.size(), 3u) << log.dump(2);
    EXPECT_EQ(log[0].at("method"), "GET");
    EXPECT_EQ(log[0].at("path"), "/health");
    EXPECT_EQ(log[0].at("query"), "b=2&a=%20x");
    EXPECT_EQ(log[0].at("headers").at("x-trace"), "t-1");
    EXPECT_EQ(log[0].at("headers").at("authorization"), "Bearer k");
    EXPECT_EQ(log[0].at("body"), "");
    EXPECT_EQ(log[1].at("method"), "POST");
    EXPECT_EQ(log[1].at("path"), "/api/v1/forms");
    EXPECT_EQ(log[1].at("query"), "");
    EXPECT_EQ(log[1].at("target"), "/api/v1/forms");
    EXPECT_EQ(log[1].at("headers").at("x-trace"), "t-2");
    EXPECT_EQ(log[1].at("headers").at("content-type"), "application/json");
    EXPECT_EQ(log[1].at("body"), R"({"form":"F1"})");
    EXPECT_EQ(log[2].at("method"), "DELETE");
    EXPECT_EQ(log[2].at("path"), "/api/v1/forms/F1");
    for (const Json& entry : log) {
        EXPECT_EQ(entry.size(), 6u) << entry.dump();
        EXPECT_FALSE(entry.at("headers").contains("remote_addr")) << "not sent by the client";
        EXPECT_FALSE(entry.at("headers").contains("local_port")) << "not sent by the client";
    }
}

TEST_F(RequestLogTest, RecordsRequestsThatFaultsAnswered) {
    server_.addFault({{"path", "/api/v1/sync"}, {"status", 503}, {"times", 1}});
    server_.addFault({{"path", "/api/v1/upload"}, {"drop", true}, {"times", 1}});

    EXPECT_EQ(client().Get("/api/v1/sync")->status, 503);
    EXPECT_FALSE(client().Put("/api/v1/upload", "photo bytes", "image/jpeg"));

    const Json log = server_.requests();
    ASSERT_EQ(log.size(), 2u) << log.dump(2);
    EXPECT_EQ(log[0].at("path"), "/api/v1/sync");
    EXPECT_EQ(log[1].at("method"), "PUT");
    EXPECT_EQ(log[1].at("body"), "photo bytes");
}

TEST_F(RequestLogTest, KeepsNonTextBodiesAnswerable) {
    ASSERT_TRUE(
        client().Put("/s3/bucket/photo.jpg", std::string("\xff\xd8\xff\x00", 4), "image/jpeg"));

    const Json log = server_.requests();

    ASSERT_EQ(log.size(), 1u);
    const std::string body = log[0].at("body").get<std::string>();
    EXPECT_TRUE(body.ends_with(std::string(1, '\0'))) << "bytes that are text survive";
}

TEST_F(RequestLogTest, ClearingAndResetForgetEarlierState) {
    ASSERT_TRUE(client().Get("/health"));
    server_.clearRequests();
    ASSERT_TRUE(client().Get("/health?after=clear"));
    const Json afterClear = server_.requests();
    ASSERT_EQ(afterClear.size(), 1u);
    EXPECT_EQ(afterClear[0].at("query"), "after=clear");

    server_.addFault({{"path", "/health"}, {"status", 503}});
    server_.reset();

    EXPECT_EQ(server_.faults(), Json::array());
    EXPECT_EQ(server_.requests(), Json::array());
    EXPECT_EQ(client().Get("/health")->status, 200);
}

}  // namespace
}  // namespace tarnwell::devserver
