#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

// How a test wants the stand-in engine to behave, read from the environment when a view
// controller is created:
//   TARNWELL_TEST_ENGINE_FAIL=engine|view        creation of the engine or of its view fails
//   TARNWELL_TEST_ENGINE_WITHHOLD_FIRST_FRAME=1  the first frame never reaches the callback
//   TARNWELL_TEST_ENGINE_CLAIM_MESSAGE=<id>      the engine handles this top-level message...
//   TARNWELL_TEST_ENGINE_CLAIM_RESULT=<value>    ...with this result (default 0x7E57)
//   TARNWELL_TEST_ENGINE_CLOSE_AFTER_FIRST_FRAME=1  the window is asked to close after it
struct TestEngineSwitches {
    enum class Failure { kNone, kEngine, kView };

    static TestEngineSwitches FromEnvironment();

    Failure failure = Failure::kNone;
    bool withholdFirstFrame = false;
    std::optional<UINT> claimedMessage;
    intptr_t claimResult = 0x7E57;
    bool closeAfterFirstFrame = false;
};
