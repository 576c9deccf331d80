/*
 * Shows the engine's frames in a child window of its own. A frame request is a posted message;
 * handling it draws into the back buffer, invalidates the window and calls the owner back, and a
 * later WM_PAINT copies the buffer to the screen. Drawing thus does not depend on the window being
 * visible, which lets the host wait for a first frame before showing anything. The window finds
 * its object through its user data, set at creation and cleared before destruction.
 */
#include "test_view.h"

#include <string>

#include "test_log.h"

namespace {

constexpr wchar_t kClassName[] = L"TarnwellTestEngineView";
constexpr UINT kDrawFrameMessage = WM_APP + 1;
constexpr COLORREF kBackground = RGB(245, 247, 250);
constexpr COLORREF kBanner = RGB(23, 102, 95);

// Finds the module that contains this function, so the class belongs to the library and not to the
// program that loaded it. The reference count is left alone, so nothing has to be freed.
HINSTANCE ThisLibrary() {
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&ThisLibrary), &module);
    return module;
}

void RegisterViewClass(WNDPROC procedure) {
    WNDCLASSW windowClass{};
    // A second view in the same process finds the class already registered.
    if (GetClassInfoW(ThisLibrary(), kClassName, &windowClass)) {
        return;
    }
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ThisLibrary();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);
}

}  // namespace

TestView::TestView(int width, int height, std::function<void()> onFrameDrawn)
    : onFrameDrawn_(std::move(onFrameDrawn)) {
    RegisterViewClass(&TestView::WindowProcedure);
    // Created under a message-only parent until the host makes it its content.
    window_ = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                              width, height, HWND_MESSAGE, nullptr, ThisLibrary(), this);
    if (window_ != nullptr) {
        // HWND_MESSAGE is only a special value, so the real parent handle is read back here for
        // IsAttached to compare with.
        creationParent_ = GetAncestor(window_, GA_PARENT);
    }
}

TestView::~TestView() {
    if (window_ != nullptr) {
        // Clearing the pointer first sends the messages of destruction to the default procedure,
        // not to an object that is being torn down.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    ReleaseBackBuffer();
}

bool TestView::IsAttached() const {
    return window_ != nullptr && GetAncestor(window_, GA_PARENT) != creationParent_;
}

HWND TestView::TopLevelWindow() const {
    return IsAttached() ? GetAncestor(window_, GA_ROOT) : nullptr;
}

void TestView::RequestFrame() {
    PostMessageW(window_, kDrawFrameMessage, 0, 0);
}

LRESULT CALLBACK TestView::WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* view = reinterpret_cast<TestView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // During CreateWindowExW window_ is still null, so messages sent while the window is being
    // created get default handling and request no frame.
    if (view == nullptr || view->window_ != window) {
        return DefWindowProcW(window, message, wparam, lparam);
    }
    return view->HandleMessage(message, wparam, lparam);
}

LRESULT TestView::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case kDrawFrameMessage:
            DrawFrame();
            return 0;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_SIZE:
            // Each resize asks for a new frame, since the buffer has to follow the window's size.
            RequestFrame();
            return 0;
        case WM_SETFOCUS:
            AppendTestLogLine("view focused");
            return 0;
        default:
            return DefWindowProcW(window_, message, wparam, lparam);
    }
}

void TestView::DrawFrame() {
    RECT area{};
    GetClientRect(window_, &area);
    if (backBuffer_ == nullptr || backBufferSize_.cx != area.right
        || backBufferSize_.cy != area.bottom) {
        ReleaseBackBuffer();
        HDC windowDc = GetDC(window_);
        backBufferDc_ = CreateCompatibleDC(windowDc);
        backBuffer_ = CreateCompatibleBitmap(windowDc, area.right, area.bottom);
        ReleaseDC(window_, windowDc);
        // The bitmap that was selected before is kept, because ReleaseBackBuffer must put it back
        // before the drawn one can be deleted.
        previousBitmap_ = SelectObject(backBufferDc_, backBuffer_);
        backBufferSize_ = {area.right, area.bottom};
    }
    HBRUSH background = CreateSolidBrush(kBackground);
    FillRect(backBufferDc_, &area, background);
    DeleteObject(background);
    // The banner takes the top eighth: 90 pixels in a view 720 high.
    RECT banner{0, 0, area.right, area.bottom / 8};
    HBRUSH bannerBrush = CreateSolidBrush(kBanner);
    FillRect(backBufferDc_, &banner, bannerBrush);
    DeleteObject(bannerBrush);
    // Only marks the window for painting. No background erase is needed, as the buffer covers the
    // whole client area.
    InvalidateRect(window_, nullptr, FALSE);
    onFrameDrawn_();
}

void TestView::Paint() {
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint are needed even without a buffer: they validate the window, which
    // would otherwise keep getting WM_PAINT.
    HDC dc = BeginPaint(window_, &paint);
    if (backBufferDc_ != nullptr) {
        BitBlt(dc, 0, 0, backBufferSize_.cx, backBufferSize_.cy, backBufferDc_, 0, 0, SRCCOPY);
    }
    EndPaint(window_, &paint);
    // Only the first paint is logged; if it comes before any frame, its size reads 0 by 0.
    if (!painted_) {
        painted_ = true;
        AppendTestLogLine("view painted width=" + std::to_string(backBufferSize_.cx)
                          + " height=" + std::to_string(backBufferSize_.cy));
    }
}

// Can be called with nothing allocated. The null bitmap it leaves makes the next DrawFrame build a
// new buffer.
void TestView::ReleaseBackBuffer() {
    if (backBufferDc_ != nullptr) {
        SelectObject(backBufferDc_, previousBitmap_);
        DeleteDC(backBufferDc_);
        backBufferDc_ = nullptr;
    }
    if (backBuffer_ != nullptr) {
        DeleteObject(backBuffer_);
        backBuffer_ = nullptr;
    }
}
