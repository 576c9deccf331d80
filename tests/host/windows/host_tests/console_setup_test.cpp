/*
 * Checks when SetUpConsole opens a console of its own, with a fake in place of the real process
 * calls. The fake answers the two questions from fixed flags and counts the attach attempts and
 * opened consoles, which the test compares for all four combinations of the flags.
 */
#include "console_setup.h"

#include <gtest/gtest.h>

namespace {

class FakeProcessConsole : public ProcessConsole {
public:
    FakeProcessConsole(bool parentHasConsole, bool debuggerAttached)
        : parentHasConsole_(parentHasConsole), debuggerAttached_(debuggerAttached) {}

    bool AttachToParentConsole() override {
        ++attachAttempts;
        return parentHasConsole_;
    }
    bool IsDebuggerAttached() override { return debuggerAttached_; }
    void OpenDebugConsole() override { ++consolesOpened; }

    int attachAttempts = 0;
    int consolesOpened = 0;

private:
    bool parentHasConsole_;
    bool debuggerAttached_;
};

struct ConsoleCase {
    bool parentHasConsole;
    bool debuggerAttached;
    int consolesOpened;
};

TEST(ConsoleSetup, OpensAConsoleOnlyForADebuggerWithoutAParentConsole) {
    const ConsoleCase cases[] = {
        {true, false, 0},
        {true, true, 0},
        {false, true, 1},
        {false, false, 0},
    };
    for (const ConsoleCase& each : cases) {
        // A new fake for each case starts both counters at 0. With no parent console and a
        // debugger, the attach fails and one console opens; the attach is tried exactly once even
        // where no debugger is present.
        FakeProcessConsole console(each.parentHasConsole, each.debuggerAttached);
        SetUpConsole(console);
        EXPECT_EQ(console.attachAttempts, 1);
        EXPECT_EQ(console.consolesOpened, each.consolesOpened)
            << "parent console " << each.parentHasConsole << ", debugger " << each.debuggerAttached;
    }
}

}  // namespace
