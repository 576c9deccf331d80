/*
 * Runs this thread's message loop by hand, so that a test can wait for something its windows do.
 */
#include "message_pump.h"

#include <windows.h>

namespace {

constexpr ULONGLONG kPumpPatienceMilliseconds = 20000;

}  // namespace

void PumpPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool PumpUntil(const std::function<bool()>& condition) {
    const ULONGLONG deadline = GetTickCount64() + kPumpPatienceMilliseconds;
    while (!condition()) {
        if (GetTickCount64() > deadline) {
            return false;
        }
        PumpPendingMessages();
        // Wakes on new input or after 50 ms, so a condition that changes without a message is
        // still noticed.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    return true;
}
