#pragma once

// Sets up the process, opens the program's window and runs the message loop until the window
// is closed. Returns the process exit code: 0 after the loop, 1 when the window, the engine or
// its view could not be created.
int RunHost();
