#pragma once

namespace tarnwell {

// The two kinds of details host: the side window of a tablet in landscape and the bottom drawer
// everywhere else.
enum class DetailsWidgetType { window, drawer };

}  // namespace tarnwell
