#pragma once

#include <Qt>

namespace tarnwell {

// The application's lifecycle states, in their declared order.
enum class AppLifecycleState { detached, resumed, inactive, hidden, paused };

// Qt's application states in these terms: a suspended application is paused.
AppLifecycleState appLifecycleStateOf(Qt::ApplicationState state);

}  // namespace tarnwell
