/*
 * Allocates a console, reopens the C streams on it, then resynchronises the C++ streams.
 */
#include "debug_console.h"

#include <windows.h>

#include <io.h>

#include <cstdio>
#include <iostream>

#include "tarnwell_engine/engine.h"

void OpenDebugConsole() {
    // Fails when the process already has a console; its streams then stay untouched.
    if (!AllocConsole()) {
        return;
    }
    if (std::freopen("CONOUT$", "w", stdout) == nullptr) {
        _dup2(_fileno(stdout), 1);
    }
    if (std::freopen("CONOUT$", "w", stderr) == nullptr) {
        _dup2(_fileno(stdout), 2);
    }
    std::ios::sync_with_stdio();
    // The engine keeps output streams of its own.
    TwResyncOutputStreams();
}
