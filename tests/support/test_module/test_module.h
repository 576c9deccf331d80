#pragma once

#include <string>
#include <vector>

#include "tarnwell_engine/module.h"

// What the test module saw of the engine, for tests to read through QLibrary.
struct TestModuleState {
    int startCount = 0;
    int shutdownCount = 0;
    std::vector<std::string> arguments;
    std::string assetFolder;
    const TwMessenger* messenger = nullptr;
};

extern "C" {
using TestModuleStateFunction = TestModuleState* (*)();
}
#define TEST_MODULE_STATE_FUNCTION "test_module_state"
// Entry point that refuses to start, for failure tests.
#define TEST_MODULE_FAILING_ENTRY_POINT "test_module_failing_main"
