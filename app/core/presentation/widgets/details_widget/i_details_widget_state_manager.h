#pragma once

namespace tarnwell {

// Tells whether the pages of one type are open, and in which kind of host. Each page type has
// one; the flags are never both set.
class IDetailsWidgetStateManager {
public:
    virtual ~IDetailsWidgetStateManager() = default;

    bool isDrawerActive() const { return drawerActive_; }
    bool isWindowActive() const { return windowActive_; }

    void openWindowStateUpdate();
    void openDrawerStateUpdate();
    void closeDetailsWidgetStateUpdate();

private:
    bool drawerActive_ = false;
    bool windowActive_ = false;
};

}  // namespace tarnwell
