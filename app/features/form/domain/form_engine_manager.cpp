#include "form_engine_manager.h"

namespace tarnwell {

void FormEngineManager::getAny() {
    // The forms engine is not part of the module yet: there is nothing to warm up.
}

}  // namespace tarnwell
