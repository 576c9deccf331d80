/*
 * Reads the test's wishes from environment variables into one plain struct. FromEnvironment starts
 * from the struct's defaults and replaces a value only where a variable asks for it, so an empty
 * environment gives an engine that works normally.
 */
#include "test_engine_switches.h"

#include <cstdlib>
#include <string>

namespace {

std::string Variable(const char* name) {
    char value[64] = {};
    const DWORD length = GetEnvironmentVariableA(name, value, sizeof(value));
    // A value of 64 characters or more does not fit with its terminator; the call then returns the
    // size it needs, and the variable counts as unset.
    return length > 0 && length < sizeof(value) ? std::string(value, length) : std::string();
}

bool IsOn(const char* name) {
    // Nothing but "1" switches on; "true" or "yes" leaves the switch off.
    return Variable(name) == "1";
}

TestEngineSwitches::Failure FailureFrom(const std::string& value) {
    if (value == "engine") {
        return TestEngineSwitches::Failure::kEngine;
    }
    if (value == "view") {
        return TestEngineSwitches::Failure::kView;
    }
    return TestEngineSwitches::Failure::kNone;
}

}  // namespace

TestEngineSwitches TestEngineSwitches::FromEnvironment() {
    TestEngineSwitches switches;
    switches.failure = FailureFrom(Variable("TARNWELL_TEST_ENGINE_FAIL"));
    switches.withholdFirstFrame = IsOn("TARNWELL_TEST_ENGINE_WITHHOLD_FIRST_FRAME");
    switches.closeAfterFirstFrame = IsOn("TARNWELL_TEST_ENGINE_CLOSE_AFTER_FIRST_FRAME");
    if (const std::string message = Variable("TARNWELL_TEST_ENGINE_CLAIM_MESSAGE");
        !message.empty()) {
        // Base 0 accepts both notations: "0x10" and "16" each give message 16. Without the
        // variable the optional stays empty and no message is claimed.
        switches.claimedMessage = static_cast<UINT>(std::strtoul(message.c_str(), nullptr, 0));
    }
    if (const std::string result = Variable("TARNWELL_TEST_ENGINE_CLAIM_RESULT"); !result.empty()) {
        switches.claimResult = static_cast<intptr_t>(std::strtoll(result.c_str(), nullptr, 0));
    }
    return switches;
}
