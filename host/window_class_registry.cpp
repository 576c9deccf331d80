/*
 * Remembers in one flag whether the window class is registered, so opening several windows
 * registers it once. Unregister clears the flag, and the next RegisterIfNeeded registers the class
 * again.
 */
#include "window_class_registry.h"

namespace {

constexpr int kIconResource = 101;

}  // namespace

WindowClassRegistry& WindowClassRegistry::Instance() {
    static WindowClassRegistry* const instance = new WindowClassRegistry();
    return *instance;
}

void WindowClassRegistry::RegisterIfNeeded(WNDPROC windowProcedure) {
    // While the class is registered, a further call keeps the earlier window procedure and ignores
    // its argument.
    if (registered_) {
        return;
    }
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);
    registered_ = true;
}

void WindowClassRegistry::Unregister() {
    UnregisterClassW(kClassName, nullptr);
    registered_ = false;
}
