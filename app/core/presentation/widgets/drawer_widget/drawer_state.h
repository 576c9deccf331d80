#pragma once

namespace tarnwell {

// What the drawer shows: a kind with a fixed size (a fraction of the screen height) and
// visibility. Two states of one kind are equal.
class DrawerState {
public:
    enum class Kind { initial, initView, defaultView, collapsed, expanded, reset, close };

    Kind kind() const { return kind_; }
    double size() const;
    bool isVisible() const;

    bool operator==(const DrawerState& other) const { return kind_ == other.kind_; }

protected:
    explicit DrawerState(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
};

// Nothing shown yet.
struct DrawerInitialState : DrawerState {
    DrawerInitialState() : DrawerState(Kind::initial) {}
};
// Opened from closed: the sheet starts at zero height and rises to the default size.
struct DrawerInitViewState : DrawerState {
    DrawerInitViewState() : DrawerState(Kind::initView) {}
};
struct DrawerDefaultState : DrawerState {
    DrawerDefaultState() : DrawerState(Kind::defaultView) {}
};
struct DrawerCollapsedState : DrawerState {
    DrawerCollapsedState() : DrawerState(Kind::collapsed) {}
};
struct DrawerExpandedState : DrawerState {
    DrawerExpandedState() : DrawerState(Kind::expanded) {}
};
// Emitted before a refresh's target, which equals the current state, and never shown.
struct DrawerResetState : DrawerState {
    DrawerResetState() : DrawerState(Kind::reset) {}
};
struct DrawerCloseState : DrawerState {
    DrawerCloseState() : DrawerState(Kind::close) {}
};

}  // namespace tarnwell
