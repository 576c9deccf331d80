// The C API over the Qt implementation.
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "tarnwell_engine/engine.h"
#include "view_controller.h"

using tarnwell::engine::Engine;
using tarnwell::engine::EngineSettings;
using tarnwell::engine::EngineView;
using tarnwell::engine::ViewController;

namespace {

// The C types are opaque names for the C++ classes, so the cast is right only for a pointer that
// TwViewControllerCreate handed out.
ViewController* controllerOf(TwViewController* controller) {
    return reinterpret_cast<ViewController*>(controller);
}

// Right only for a handle from TwViewControllerGetEngine. A null handle stays null, so the callers
// check before they use the result.
Engine* engineOf(TwEngine* engine) {
    return reinterpret_cast<Engine*>(engine);
}

}  // namespace

extern "C" {

// Null settings give no controller at all. Otherwise the caller owns the controller and ends it
// with TwViewControllerDestroy.
TwViewController* TwViewControllerCreate(int width, int height, const TwProjectSettings* settings) {
    if (settings == nullptr) {
        return nullptr;
    }
    auto* controller =
        new ViewController(width, height, EngineSettings::fromProjectSettings(*settings));
    return reinterpret_cast<TwViewController*>(controller);
}

// Deleting null does nothing, so a null controller needs no check. The engine and view handles
// taken from the controller must not be used afterwards.
void TwViewControllerDestroy(TwViewController* controller) {
    delete controllerOf(controller);
}

TwEngine* TwViewControllerGetEngine(TwViewController* controller) {
    return controller == nullptr ? nullptr
                                 : reinterpret_cast<TwEngine*>(controllerOf(controller)->engine());
}

TwView* TwViewControllerGetView(TwViewController* controller) {
    return controller == nullptr ? nullptr
                                 : reinterpret_cast<TwView*>(controllerOf(controller)->view());
}

void TwViewControllerForceRedraw(TwViewController* controller) {
    if (controller != nullptr) {
        controllerOf(controller)->forceRedraw();
    }
}

bool TwViewControllerHandleTopLevelWindowMessage(TwViewController*, void*, uint32_t, uintptr_t,
                                                 intptr_t, intptr_t*) {
    // Qt delivers window events to the view itself; no top-level message needs the engine here.
    return false;
}

// The view is itself a Qt widget, so the handle is returned as it is and null stays null.
void* TwViewGetNativeWindow(TwView* view) {
    return reinterpret_cast<EngineView*>(view);
}

// The name is turned into a std::string, which must not be built from a null pointer, hence the
// second check.
TwPluginRegistrar* TwEngineGetPluginRegistrar(TwEngine* engine, const char* pluginName) {
    if (engine == nullptr || pluginName == nullptr) {
        return nullptr;
    }
    return engineOf(engine)->registrar(pluginName);
}

const TwMessenger* TwEngineGetMessenger(TwEngine* engine) {
    return engine == nullptr ? nullptr : engineOf(engine)->messenger();
}

// A null callback clears the pending one, because it simply replaces what was set before.
void TwEngineSetNextFrameCallback(TwEngine* engine, TwVoidCallback callback, void* userData) {
    if (engine != nullptr) {
        engineOf(engine)->setNextFrameCallback(callback, userData);
    }
}

void TwEngineReloadSystemFonts(TwEngine* engine) {
    if (engine != nullptr) {
        engineOf(engine)->reloadSystemFonts();
    }
}

unsigned int TwGetDpiForMonitor(void* monitor) {
    auto* screen =
        monitor != nullptr ? static_cast<QScreen*>(monitor) : QGuiApplication::primaryScreen();
    // Without a given monitor or a primary screen there is nothing to measure, so a fixed value is
    // returned.
    if (screen == nullptr) {
        return 96;
    }
    // The logical DPI is multiplied by the pixel ratio and rounded to the nearest whole number: 96
    // at a ratio of 1.5 gives 144, and 96 at 1.33 gives 127.68, so 128 rather than the 127 of a
    // plain cast.
    return static_cast<unsigned int>(
        std::lround(screen->logicalDotsPerInch() * screen->devicePixelRatio()));
}

void TwResyncOutputStreams(void) {
    // The Qt implementation writes through the C runtime's streams, which the host reopened.
}

}  // extern "C"
