/*
 * Wraps a Win32 window in an object and routes its messages to virtual methods. Open passes the
 * object to CreateWindowExW, WM_NCCREATE stores it with the window, and later messages find it
 * there and go to HandleMessage. AfterCreate and BeforeDestroy let a derived class build and
 * release its content. A close may begin with Close or with WM_DESTROY, and both lead through
 * Close. A count of live objects decides when the shared window class is unregistered.
 */
#include "win32_window.h"

#include "tarnwell_engine/engine.h"
#include "window_class_registry.h"

namespace {

constexpr double kLogicalDpi = 96.0;

// The number of window objects alive; the class is unregistered when it drops to zero.
int activeWindowCount = 0;

// The origin is looked up unscaled; a point outside every monitor takes the nearest one.
double ScaleFactorNear(const Win32Window::Point& origin) {
    const POINT point{origin.x, origin.y};
    HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
    return TwGetDpiForMonitor(monitor) / kLogicalDpi;
}

// At 144 DPI the factor is 1.5, so 1280 becomes 1920; a fraction is dropped, so 13 becomes 19.
int Scale(int logical, double scaleFactor) {
    return static_cast<int>(logical * scaleFactor);
}

// Scales the title bar and frame with the DPI where the system offers it (before PerMonitorV2).
void EnableNonClientDpiScalingWhereOffered(HWND window) {
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (user32 == nullptr) {
        return;
    }
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI*)(HWND);
    // Looked up at run time, so the program also starts where User32 lacks this function.
    auto enable = reinterpret_cast<EnableNonClientDpiScalingFunction>(
        reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable != nullptr) {
        enable(window);
    }
    FreeLibrary(user32);
}

}  // namespace

Win32Window::Win32Window(const TitleBarTheme& titleBarTheme) : titleBarTheme_(titleBarTheme) {
    ++activeWindowCount;
}

Win32Window::~Win32Window() {
    // Counted down first, so that the last object's Close finds zero and unregisters the class.
    --activeWindowCount;
    Close();
}

bool Win32Window::Open(const std::wstring& title, const Point& origin, const Size& size) {
    Close();
    WindowClassRegistry::Instance().RegisterIfNeeded(&Win32Window::WindowProcedure);
    const double scaleFactor = ScaleFactorNear(origin);
    HWND window = CreateWindowExW(
        0, WindowClassRegistry::kClassName, title.c_str(), WS_OVERLAPPEDWINDOW,
        Scale(origin.x, scaleFactor), Scale(origin.y, scaleFactor), Scale(size.width, scaleFactor),
        Scale(size.height, scaleFactor), nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (window == nullptr) {
        return false;
    }
    titleBarTheme_.Apply(window);
    // When this fails the window still exists, hidden, until Close or the destructor removes it.
    return AfterCreate();
}

void Win32Window::Close() {
    // Must bear repeated calls: DestroyWindow sends WM_DESTROY before it returns, and that handler
    // calls Close again. It also runs when there is no window, as at the start of a first Open.
    BeforeDestroy();
    if (windowHandle_ != nullptr) {
        DestroyWindow(windowHandle_);
        windowHandle_ = nullptr;
    }
    if (activeWindowCount == 0) {
        WindowClassRegistry::Instance().Unregister();
    }
}

bool Win32Window::Reveal() {
    return ShowWindow(windowHandle_, SW_SHOWNORMAL) != FALSE;
}

void Win32Window::AttachContent(HWND content) {
    content_ = content;
    // The parent comes first, because MoveWindow places a child relative to its parent's client
    // area.
    SetParent(content, windowHandle_);
    FitContentToClientArea();
    SetFocus(content);
}

RECT Win32Window::ClientArea() const {
    RECT area{};
    GetClientRect(windowHandle_, &area);
    return area;
}

void Win32Window::SetQuitWhenClosed(bool quitWhenClosed) {
    quitWhenClosed_ = quitWhenClosed;
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        EnableNonClientDpiScalingWhereOffered(window);
        // Set here and not after CreateWindowExW returns, since messages sent during creation
        // already reach HandleMessage, which works on this handle.
        self->windowHandle_ = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object and get
    // the default handling.
    if (Win32Window* self = FromWindowHandle(window)) {
        return self->HandleMessage(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_DESTROY:
            // The handle is gone already, so Close does not destroy it a second time.
            windowHandle_ = nullptr;
            Close();
            if (quitWhenClosed_) {
                PostQuitMessage(0);
            }
            return 0;
        case WM_SIZE:
            FitContentToClientArea();
            return 0;
        case WM_ACTIVATE:
            if (content_ != nullptr) {
                SetFocus(content_);
            }
            return 0;
        case WM_DPICHANGED: {
            // Windows suggests a rectangle already scaled for the new DPI, so Scale is not applied
            // again. The resize brings a WM_SIZE, which refits the content.
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            SetWindowPos(window, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_DWMCOLORIZATIONCOLORCHANGED:
            titleBarTheme_.Apply(windowHandle_);
            return 0;
        default:
            return DefWindowProcW(windowHandle_, message, wparam, lparam);
    }
}

bool Win32Window::AfterCreate() {
    return true;
}

void Win32Window::BeforeDestroy() {
}

Win32Window* Win32Window::FromWindowHandle(HWND window) {
    return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void Win32Window::FitContentToClientArea() {
    if (content_ == nullptr) {
        return;
    }
    const RECT area = ClientArea();
    MoveWindow(content_, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}
