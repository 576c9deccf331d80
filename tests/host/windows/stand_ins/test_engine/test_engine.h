#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "tarnwell_engine/engine.h"
#include "test_engine_switches.h"
#include "test_view.h"

// The stand-in engine: hands out registrars, delivers the first frame of its view to the
// next-frame callback, and reports what the host asked of it to the test log.
class TestEngine {
public:
    explicit TestEngine(const TestEngineSwitches& switches);

    // Creates the view; false when the switches say that must fail.
    bool CreateView(int width, int height);
    TestView* View() const { return view_.get(); }
    // Shuts the engine down: the view goes, no callback runs after this.
    void Shutdown();

    TwPluginRegistrar* RegistrarFor(const char* pluginName);
    const TwMessenger* Messenger() const;
    void SetNextFrameCallback(TwVoidCallback callback, void* userData);
    void ForceRedraw();
    void ReloadSystemFonts();
    bool HandleTopLevelWindowMessage(UINT message, intptr_t* result);

private:
    void OnFrameDrawn();
    void RunFirstFrameCallback();
    std::string ViewAttachment() const;

    TestEngineSwitches switches_;
    std::unique_ptr<TestView> view_;
    struct NamedRegistrar {
        std::string name;
        TwPluginRegistrar registrar;
    };
    std::map<std::string, std::unique_ptr<NamedRegistrar>> registrars_;
    TwVoidCallback nextFrameCallback_ = nullptr;
    void* nextFrameUserData_ = nullptr;
    int framesDrawn_ = 0;
};
