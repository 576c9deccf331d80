/*
 * Joins the engine's life to that of a Win32 window. Once the base has made the window,
 * AfterCreate builds a view controller the size of the client area, registers the plug-ins and
 * attaches the view. Messages go to the engine first and then, if it leaves them unhandled, to the
 * base class.
 */
#include "view_host_window.h"

#include <utility>

#include "register_plugin_set.h"

ViewHostWindow::ViewHostWindow(const EngineProjectSettings& projectSettings)
    : projectSettings_(projectSettings) {
}

// Needed besides BeforeDestroy: when the base destructor calls Close, virtual calls no longer
// reach this class.
ViewHostWindow::~ViewHostWindow() {
    DestroyViewController();
}

bool ViewHostWindow::AfterCreate() {
    if (!Win32Window::AfterCreate()) {
        return false;
    }
    const RECT area = ClientArea();
    const TwProjectSettings settings = projectSettings_.View();
    ReplaceViewController(
        TwViewControllerCreate(area.right - area.left, area.bottom - area.top, &settings));
    TwEngine* engine = TwViewControllerGetEngine(viewController_);
    TwView* view = TwViewControllerGetView(viewController_);
    // After a failure the controller stays in viewController_ until the window closes, which is
    // why HandleMessage checks the engine separately.
    if (engine == nullptr || view == nullptr) {
        return false;
    }
    RegisterPluginSet(engine);
    AttachContent(static_cast<HWND>(TwViewGetNativeWindow(view)));
    TwEngineSetNextFrameCallback(engine, &ViewHostWindow::RevealOnFirstFrame, this);
    TwViewControllerForceRedraw(viewController_);
    return true;
}

void ViewHostWindow::BeforeDestroy() {
    DestroyViewController();
}

LRESULT ViewHostWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (viewController_ != nullptr) {
        intptr_t result = 0;
        // A message the engine claims ends here: if it claimed a WM_SIZE, the base would not refit
        // the content.
        if (TwViewControllerHandleTopLevelWindowMessage(viewController_, window, message, wparam,
                                                        lparam, &result)) {
            return result;
        }
        // A controller whose creation failed has no engine to reload.
        TwEngine* engine = TwViewControllerGetEngine(viewController_);
        if (message == WM_FONTCHANGE && engine != nullptr) {
            TwEngineReloadSystemFonts(engine);
        }
    }
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

void ViewHostWindow::RevealOnFirstFrame(void* window) {
    static_cast<ViewHostWindow*>(window)->Reveal();
}

void ViewHostWindow::DestroyViewController() {
    // Cleared before the engine shuts down, so messages sent meanwhile no longer reach it.
    if (TwViewController* controller = std::exchange(viewController_, nullptr)) {
        TwViewControllerDestroy(controller);
    }
}

void ViewHostWindow::ReplaceViewController(TwViewController* controller) {
    DestroyViewController();
    viewController_ = controller;
}
