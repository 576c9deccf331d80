/*
 * Sends the same force-sync GET to the running dev server with four header sets and checks each
 * answer twice, as the HTTP status and as the statusCode in the JSON body. Only the set with both
 * credentials is expected to reach the instance data, which must name the instance from the path.
 */
#include <string>

#include "running_dev_server_test.h"

namespace tarnwell::devserver {
namespace {

class ForceSyncRoutesTest : public RunningDevServerTest {};

// Only a registered device's request, with its bearer token and registration code, is taken.
TEST_F(ForceSyncRoutesTest, TakesTheRequestOfARegisteredDeviceOnly) {
    struct Case {
        const char* name;
        httplib::Headers headers;
        int status;
    };
    const httplib::Headers registered = {{"Authorization", "Bearer token-1"},
                                         {"X-Orvale-Registration-Code", "REG-7"}};
    for (const Case& c : {Case{"registered", registered, 200},
                          Case{"no registration code", {{"Authorization", "Bearer token-1"}}, 401},
                          Case{"no bearer token", {{"X-Orvale-Registration-Code", "REG-7"}}, 401},
                          Case{"an empty bearer token",
                               {{"Authorization", "Bearer "}, {"X-Orvale-Registration-Code", "R"}},
                               401}}) {
        SCOPED_TRACE(c.name);
        const auto response = client().Get("/api/HGV-PROD/force-sync", c.headers);
        // Without an answer the next lines would read an empty result, so the test stops here.
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
        const Json body = Json::parse(response->body);
        EXPECT_EQ(body["statusCode"], c.status);
        if (c.status == 200) {
            EXPECT_EQ(body["data"]["erpInstanceCode"], "HGV-PROD");
        }
    }
    // Refused requests are logged as well: one accepted and three refused make 4.
    EXPECT_EQ(server_.requests().size(), 4u);
}

}  // namespace
}  // namespace tarnwell::devserver
