// The engine's C API, as the stand-in implements it.
#include <windows.h>

#include <shellscalingapi.h>

#include <cstdio>
#include <memory>

#include "log_text.h"
#include "tarnwell_engine/engine.h"
#include "test_engine.h"
#include "test_log.h"

// The engine pointer stays null when the switches make engine creation fail, so the functions that
// take a controller check it or pass the null on.
struct TwViewController {
    std::unique_ptr<TestEngine> engine;
};

namespace {

TestEngine* EngineOf(TwEngine* engine) {
    return reinterpret_cast<TestEngine*>(engine);
}

// Writes the settings to the log as the host passed them. The settings pointer must not be null,
// while a missing string inside them is logged as (none). Arguments go out as hex bytes, so a
// space, a line break or a non-ASCII character cannot disturb the line: "é" in UTF-8 appears as
// c3a9.
void LogProjectSettings(const TwProjectSettings* settings) {
    AppendTestLogLine("engine settings asset_folder=" + Utf8(settings->asset_folder)
                      + " icu_data_file=" + Utf8(settings->icu_data_file)
                      + " module_file=" + Utf8(settings->module_file) + " entry_point="
                      + (settings->entry_point != nullptr ? settings->entry_point : "(none)"));
    AppendTestLogLine("engine arguments count=" + std::to_string(settings->argument_count));
    for (int index = 0; index < settings->argument_count; ++index) {
        AppendTestLogLine("engine argument index=" + std::to_string(index)
                          + " utf8=" + HexBytes(settings->arguments[index]));
    }
}

void LogConsole() {
    DWORD processes[8];
    // The call returns how many processes share the console, even when that is more than the 8
    // slots, and 0 when there is no console. The list itself is not used.
    AppendTestLogLine("engine console processes="
                      + std::to_string(GetConsoleProcessList(processes, 8)));
}

}  // namespace

// Returns a controller even on failure. The host must tell from the getters: a failed engine gives
// a null engine and a null view, a failed view gives an engine with a null view.
TwViewController* TwViewControllerCreate(int width, int height, const TwProjectSettings* settings) {
    auto* controller = new TwViewController();
    const TestEngineSwitches switches = TestEngineSwitches::FromEnvironment();
    if (switches.failure == TestEngineSwitches::Failure::kEngine) {
        AppendTestLogLine("engine creation failed");
        std::fputs("engine: the engine could not be started\n", stderr);
        return controller;
    }
    AppendTestLogLine("engine created width=" + std::to_string(width)
                      + " height=" + std::to_string(height));
    LogProjectSettings(settings);
    LogConsole();
    controller->engine = std::make_unique<TestEngine>(switches);
    if (!controller->engine->CreateView(width, height)) {
        AppendTestLogLine("view creation failed");
        std::fputs("engine: the view could not be created\n", stderr);
    }
    return controller;
}

void TwViewControllerDestroy(TwViewController* controller) {
    if (controller->engine != nullptr) {
        // Shutdown runs while the engine is still whole, which also puts its log line ahead of the
        // one for the destroyed controller.
        controller->engine->Shutdown();
    }
    delete controller;
    AppendTestLogLine("view controller destroyed");
}

// The result is null when engine creation failed. The functions taking a TwEngine cast it straight
// back and use it unchecked, so the host must not pass them that null.
TwEngine* TwViewControllerGetEngine(TwViewController* controller) {
    return reinterpret_cast<TwEngine*>(controller->engine.get());
}

TwView* TwViewControllerGetView(TwViewController* controller) {
    return controller->engine != nullptr ? reinterpret_cast<TwView*>(controller->engine->View())
                                         : nullptr;
}

void TwViewControllerForceRedraw(TwViewController* controller) {
    if (controller->engine != nullptr) {
        controller->engine->ForceRedraw();
    }
}

// The result is written only when the function returns true; otherwise the caller's value stays as
// it was.
bool TwViewControllerHandleTopLevelWindowMessage(TwViewController* controller, void*,
                                                 uint32_t message, uintptr_t, intptr_t,
                                                 intptr_t* result) {
    return controller->engine != nullptr
           && controller->engine->HandleTopLevelWindowMessage(message, result);
}

void* TwViewGetNativeWindow(TwView* view) {
    return reinterpret_cast<TestView*>(view)->Window();
}

TwPluginRegistrar* TwEngineGetPluginRegistrar(TwEngine* engine, const char* pluginName) {
    return EngineOf(engine)->RegistrarFor(pluginName);
}

const TwMessenger* TwEngineGetMessenger(TwEngine* engine) {
    return EngineOf(engine)->Messenger();
}

void TwEngineSetNextFrameCallback(TwEngine* engine, TwVoidCallback callback, void* userData) {
    EngineOf(engine)->SetNextFrameCallback(callback, userData);
}

void TwEngineReloadSystemFonts(TwEngine* engine) {
    EngineOf(engine)->ReloadSystemFonts();
}

unsigned int TwGetDpiForMonitor(void* monitor) {
    UINT dpiX = 96;
    UINT dpiY = 96;
    if (FAILED(GetDpiForMonitor(static_cast<HMONITOR>(monitor), MDT_EFFECTIVE_DPI, &dpiX, &dpiY))) {
        // A failed query falls back to 96, the DPI of 100 % scaling.
        dpiX = 96;
    }
    AppendTestLogLine("dpi queried dpi=" + std::to_string(dpiX));
    return dpiX;
}

void TwResyncOutputStreams(void) {
    AppendTestLogLine("output streams resynchronised");
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    // Detach comes both when the library is freed and when the process ends, so the line alone
    // does not tell the two apart.
    if (reason == DLL_PROCESS_DETACH) {
        AppendTestLogLine("engine library unloaded");
    }
    return TRUE;
}
