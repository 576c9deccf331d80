#pragma once

namespace tarnwell {

// Keeps the opened forms engines. Asking for any engine once at start-up makes the forms engine
// load its date-formatting data and register its services.
class FormEngineManager {
public:
    static void getAny();
};

}  // namespace tarnwell
