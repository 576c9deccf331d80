#pragma once

#include <windows.h>

#include <functional>

// The stand-in engine's view: a real child window. Frames are drawn into a back buffer when
// asked for, whether or not the window is visible, and painted from there.
class TestView {
public:
    TestView(int width, int height, std::function<void()> onFrameDrawn);
    ~TestView();
    TestView(const TestView&) = delete;
    TestView& operator=(const TestView&) = delete;

    bool Created() const { return window_ != nullptr; }
    HWND Window() const { return window_; }
    // True once the view has been given a parent other than the one it was created under.
    bool IsAttached() const;
    HWND TopLevelWindow() const;
    // The frame is drawn from the message loop, as an engine's renderer would deliver it.
    void RequestFrame();

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam);
    LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
    void DrawFrame();
    void Paint();
    void ReleaseBackBuffer();

    std::function<void()> onFrameDrawn_;
    HWND window_ = nullptr;
    HWND creationParent_ = nullptr;
    HDC backBufferDc_ = nullptr;
    HBITMAP backBuffer_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    SIZE backBufferSize_{};
    bool painted_ = false;
};
