/*
 * Answers the console questions through the Win32 API, turning its BOOL results into bool.
 */
#include "system_process_console.h"

#include <windows.h>

#include "debug_console.h"

bool SystemProcessConsole::AttachToParentConsole() {
    return AttachConsole(ATTACH_PARENT_PROCESS) != FALSE;
}

bool SystemProcessConsole::IsDebuggerAttached() {
    return IsDebuggerPresent() != FALSE;
}

// The leading :: selects the free function; without it the method would call itself.
void SystemProcessConsole::OpenDebugConsole() {
    ::OpenDebugConsole();
}
