#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include "dev_server_process.h"
#include "oauth_client/config.h"

namespace tarnwell::oauth::testing {

// The local server with its identity stand-in, the client's configuration for it, and the
// stand-in's admin switches and counts.
class IdentityStandIn {
public:
    IdentityStandIn() { server_.start(); }

    tarnwell::testing::DevServerProcess& server() { return server_; }

    Config config() const {
        // The address comes from the running server, which is why the constructor starts it first.
        const QString base = server_.baseUrl() + QStringLiteral("/identity/common/oauth2/v2.0");
        Config config;
        config.authorizationUrl = base + QStringLiteral("/authorize");
        config.tokenUrl = base + QStringLiteral("/token");
        config.clientId = QStringLiteral("5b1f9c3e-7a2d-4e6b-8f40-c2d19e7a3b65");
        config.redirectUri = QStringLiteral("http://localhost");
        config.scope = QStringLiteral(
            "api://5b1f9c3e-7a2d-4e6b-8f40-c2d19e7a3b65/access_as_user offline_access");
        return config;
    }

    void setSwitches(const nlohmann::ordered_json& switches) {
        auto answer = client().Post("/admin/identity", switches.dump(), "application/json");
        // ASSERT_TRUE needs a function returning void, and it leaves only this function: the
        // calling test is marked as failed but runs on.
        ASSERT_TRUE(answer && answer->status == 200) << (answer ? answer->body : "no answer");
    }
    void revoke() { ASSERT_TRUE(client().Post("/admin/identity/revoke")); }
    // "authorize", "signInPage", "codeExchange" and "refresh".
    int count(const char* counter) {
        auto answer = client().Get("/admin/identity");
        // -1 means that no answer came, which keeps it apart from a true count of 0. An unknown
        // counter name reads as null, and get throws on that.
        return answer ? nlohmann::ordered_json::parse(answer->body)["counts"][counter].get<int>()
                      : -1;
    }

private:
    // Made anew for each call with the server's current port; a read gives up after 5 seconds.
    httplib::Client client() const {
        httplib::Client client("127.0.0.1", server_.port());
        client.set_read_timeout(5);
        return client;
    }

    tarnwell::testing::DevServerProcess server_;
};

}  // namespace tarnwell::oauth::testing
