#pragma once

#include <gtest/gtest.h>

#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <cstdint>

namespace tarnwell::testing {

// How long the waits of one test may take in all, counted from the test's start: far beyond
// what a loaded machine needs, and short of CTest's time-out, so that a test that waits in vain
// says what it waited for instead of being killed. A test whose CTest time-out is longer sets
// TARNWELL_TEST_WAIT_SECONDS.
inline constexpr int kDefaultTestWaitMs = 240'000;

inline int testWaitBudgetMs() {
    bool given = false;
    const int seconds = qEnvironmentVariableIntValue("TARNWELL_TEST_WAIT_SECONDS", &given);
    return given && seconds > 0 ? seconds * 1000 : kDefaultTestWaitMs;
}

// What is left of the running test's budget, never below zero. Outside a test (a suite's or
// the program's set-up) the budget starts now.
inline int remainingTestWaitMs() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr) {
        return testWaitBudgetMs();
    }
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    const std::int64_t used = now - test->result()->start_timestamp();
    return int(std::clamp<std::int64_t>(testWaitBudgetMs() - used, 0, testWaitBudgetMs()));
}

}  // namespace tarnwell::testing
