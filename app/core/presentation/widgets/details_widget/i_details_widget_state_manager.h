#pragma once

namespace tarnwell {

// Tells whether the pages of one type are open, and in which kind of host. Each page type has
// one; the flags are never both set. Two managers are equal when they are of the same kind and
// hold the same flags.
class IDetailsWidgetStateManager {
public:
    virtual ~IDetailsWidgetStateManager() = default;

    bool isDrawerActive() const { return drawerActive_; }
    bool isWindowActive() const { return windowActive_; }
    bool isDetailsWidgetInactive() const { return !drawerActive_ && !windowActive_; }

    void openWindowStateUpdate();
    void openDrawerStateUpdate();
    void closeDetailsWidgetStateUpdate();

    bool operator==(const IDetailsWidgetStateManager& other) const;

private:
    bool drawerActive_ = false;
    bool windowActive_ = false;
};

}  // namespace tarnwell
