#pragma once

namespace tarnwell {

// The view a load opens the drawer in; a collapsed target opens the default view.
enum class DrawerView { defaultView, expandedView, collapsedView };

}  // namespace tarnwell
