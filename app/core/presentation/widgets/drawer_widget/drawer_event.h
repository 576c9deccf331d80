#pragma once

namespace tarnwell {

// What moves the drawer; each event leads to its state(s) whatever the current state is.
enum class DrawerEvent {
    ShowDefaultDrawerEvent,
    RefreshDefaultDrawerEvent,
    RefreshExpandedDrawerEvent,
    DragToDefaultDrawerEvent,
    DragToExpandedDrawerEvent,
    DragToCollapsedDrawerEvent,
    CloseDrawerEvent,
};

}  // namespace tarnwell
