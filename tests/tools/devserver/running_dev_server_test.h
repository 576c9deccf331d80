#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "dev_server_process.h"

namespace tarnwell::devserver {

using Json = nlohmann::ordered_json;

// A running server for each test, and plain HTTP clients to talk to it.
class RunningDevServerTest : public ::testing::Test {
protected:
    void SetUp() override { server_.start(); }

    httplib::Client client() const {
        httplib::Client client("127.0.0.1", server_.port());
        // Long enough for a loaded machine, short enough that a hung server fails the test.
        client.set_read_timeout(30);
        client.set_write_timeout(30);
        return client;
    }

    testing::DevServerProcess server_;
};

}  // namespace tarnwell::devserver
