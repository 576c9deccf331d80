#pragma once

#include <windows.h>

#include <string>

#include "title_bar_theme.h"

// A top-level window of the host: created hidden at a size scaled to its monitor's DPI, with one
// child window as its content, filling the client area. Derived windows hook into its creation,
// destruction and messages.
class Win32Window {
public:
    struct Point {
        int x;
        int y;
    };
    struct Size {
        int width;
        int height;
    };

    explicit Win32Window(const TitleBarTheme& titleBarTheme = TitleBarTheme::System());
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Origin and size are in logical (96-DPI) units. False when the window or what the derived
    // window creates with it could not be made.
    bool Open(const std::wstring& title, const Point& origin, const Size& size);
    void Close();
    // Shows the window normal; true when it was visible before.
    bool Reveal();
    void AttachContent(HWND content);
    RECT ClientArea() const;
    void SetQuitWhenClosed(bool quitWhenClosed);
    HWND WindowHandle() const { return windowHandle_; }

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam);

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    virtual bool AfterCreate();
    virtual void BeforeDestroy();

private:
    static Win32Window* FromWindowHandle(HWND window);
    void FitContentToClientArea();

    bool quitWhenClosed_ = false;
    HWND windowHandle_ = nullptr;
    HWND content_ = nullptr;
    const TitleBarTheme& titleBarTheme_;
};
