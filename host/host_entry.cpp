/*
 * Runs the program from console set-up to message loop on one thread. The console comes first so
 * that a later start-up error can be seen.
 */
#include "host_entry.h"

#include <windows.h>

#include <objbase.h>

#include "console_setup.h"
#include "engine_project_settings.h"
#include "entrypoint_arguments.h"
#include "host_build_settings.h"
#include "message_loop.h"
#include "system_process_console.h"
#include "view_host_window.h"

namespace {

constexpr Win32Window::Point kWindowOrigin{10, 10};
constexpr Win32Window::Size kWindowSize{1280, 720};

}  // namespace

int RunHost() {
    SystemProcessConsole console;
    SetUpConsole(console);
    // COM is set up as single-threaded apartment before the window opens, and stays so while the
    // loop runs.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    const EngineProjectSettings projectSettings =
        EngineProjectSettings::ForDataFolder(CollectEntrypointArguments());
    ViewHostWindow window(projectSettings);
    // Failure ends the program before the loop starts.
    if (!window.Open(kProductName, kWindowOrigin, kWindowSize)) {
        return 1;
    }
    window.SetQuitWhenClosed(true);
    RunMessageLoop();
    CoUninitialize();
    return 0;
}
