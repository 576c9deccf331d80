#pragma once

// Dispatches the thread's messages until the quit message arrives.
void RunMessageLoop();
