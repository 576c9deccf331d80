/*
 * Ties a bool register to the completion flag and gives its writes one fixed originator.
 */
#include "quillmere/src/registry/form_completed_register.h"

namespace quillmere {

FormCompletedRegister::FormCompletedRegister(OvJsonWidgetRegistry& registry)
    : ValueRegister<bool>(RegistryField(EngineKeys::formCompleted, registry), false) {
}

QString FormCompletedRegister::originator() const {
    return EngineKeys::formCompletedOriginator;
}

}  // namespace quillmere
