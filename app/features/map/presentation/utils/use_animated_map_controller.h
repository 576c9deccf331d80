#pragma once

#include <memory>

#include "mapview/i_frame_clock.h"

class QWidget;

namespace tarnwell {

namespace mapview {
class AnimatedMapController;
}

// The animated camera controller of one view: the first call for a view makes it (500 ms, the
// standard curve, no map yet: attach one), every later call gives the same controller, whatever
// clock it passes. The controller is disposed when the view goes. Null for a null view.
mapview::AnimatedMapController* useAnimatedMapController(
    QWidget* view, std::unique_ptr<mapview::IFrameClock> clock = nullptr);

}  // namespace tarnwell
