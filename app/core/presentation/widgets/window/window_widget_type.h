#pragma once

namespace tarnwell {

// A free-standing side window, or a panel of the split screen.
enum class WindowWidgetType { normalWindow, splitWindow };

}  // namespace tarnwell
