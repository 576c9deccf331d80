/*
 * Looks up the repeater that an ElementContext carries; the pointer or reference returned owns
 * nothing, so it must not outlive the context's hold on it.
 */
#include "quillmere/src/element_widgets/repeater/repeater_parent.h"

#include <stdexcept>

#include "quillmere/src/element_widgets/element_context.h"

namespace quillmere {

RepeaterParent* RepeaterParent::maybeOf(const ElementContext& context) {
    return context.repeater().get();
}

RepeaterParent& RepeaterParent::of(const ElementContext& context) {
    if (RepeaterParent* found = maybeOf(context)) {
        return *found;
    }
    throw std::logic_error("No repeater encloses this element");
}

}  // namespace quillmere
