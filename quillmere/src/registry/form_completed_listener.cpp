/*
 * Listens to the completion flag; a missing flag counts as not complete, just like false.
 */
#include "quillmere/src/registry/form_completed_listener.h"

namespace quillmere {

FormCompletedListener::FormCompletedListener(OvJsonWidgetRegistry& registry)
    : ValueListener<bool>(RegistryField(EngineKeys::formCompleted, registry)) {
}

bool FormCompletedListener::isComplete() const {
    return getValue() == true;
}

}  // namespace quillmere
