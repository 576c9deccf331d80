#pragma once

#include <windows.h>

// Registers the host's window class once per process, and again after it was unregistered.
class WindowClassRegistry {
public:
    static constexpr const wchar_t* kClassName = L"TarnwellHostWindow";

    // Created on first use and never freed, so windows closed at exit still find it.
    static WindowClassRegistry& Instance();

    void RegisterIfNeeded(WNDPROC windowProcedure);
    void Unregister();

private:
    WindowClassRegistry() = default;

    bool registered_ = false;
};
