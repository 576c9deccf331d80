#pragma once

#include "tarnwell_engine/module.h"

namespace tarnwell {

// Starts the application module inside the engine that loaded it.
int startModule(const TwModuleContext& context);
// Releases what the module holds while the engine still runs.
void shutDownModule();

}  // namespace tarnwell
