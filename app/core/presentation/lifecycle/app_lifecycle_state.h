#pragma once

#include <Qt>

namespace tarnwell {

// The application's lifecycle states, in their declared order.
enum class AppLifecycleState { detached, resumed, inactive, hidden, paused };

// Qt's application states in these terms. A desktop never suspends an application: losing the
// active window (another program's window taken, the window minimised or hidden) is where a
// phone would send it to the background, so it is paused, like a suspended one.
AppLifecycleState appLifecycleStateOf(Qt::ApplicationState state);

}  // namespace tarnwell
