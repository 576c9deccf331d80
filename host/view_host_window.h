#pragma once

#include "engine_project_settings.h"
#include "tarnwell_engine/engine.h"
#include "win32_window.h"

// The program's top-level window: runs the engine with the application module, registers the
// plug-ins with it, shows the engine's view as its content and itself once the engine has drawn
// its first frame. The engine sees every window message first.
class ViewHostWindow : public Win32Window {
public:
    explicit ViewHostWindow(const EngineProjectSettings& projectSettings);
    ~ViewHostWindow() override;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool AfterCreate() override;
    void BeforeDestroy() override;

private:
    static void RevealOnFirstFrame(void* window);
    void DestroyViewController();
    void ReplaceViewController(TwViewController* controller);

    EngineProjectSettings projectSettings_;
    // Owns the engine and its view; destroying it shuts the engine down.
    TwViewController* viewController_ = nullptr;
};
