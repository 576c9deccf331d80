#pragma once

#include "process_console.h"

// A GUI program has no console of its own: it uses the one it was started from, and opens one
// only for a debugger. Otherwise it runs without.
void SetUpConsole(ProcessConsole& console);
