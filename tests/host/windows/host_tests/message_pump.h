#pragma once

#include <functional>

// Dispatches this thread's messages until none is waiting.
void PumpPendingMessages();

// Dispatches messages until the condition holds; false when it still does not after a
// generous wait.
bool PumpUntil(const std::function<bool()>& condition);
