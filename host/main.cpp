/*
 * Starts the Windows program through RunHost, whose result becomes the exit code.
 */
#include <windows.h>

#include "host_entry.h"

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    return RunHost();
}
