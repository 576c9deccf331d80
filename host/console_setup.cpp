/*
 * Opens a debug console only after attaching to the parent fails.
 */
#include "console_setup.h"

void SetUpConsole(ProcessConsole& console) {
    if (!console.AttachToParentConsole() && console.IsDebuggerAttached()) {
        console.OpenDebugConsole();
    }
}
