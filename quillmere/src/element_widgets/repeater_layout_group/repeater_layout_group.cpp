/*
 * Gives the questions inside one repeater instance a common view of it: values fixed at
 * construction, such as the field and the number, beside figures read live from the owning view.
 * The owner is held through a guarded pointer, so the live reads fall back to 0 or to no value
 * once it is destroyed. Questions reach the object through their element context.
 */
#include "quillmere/src/element_widgets/repeater_layout_group/repeater_layout_group.h"

#include <stdexcept>

#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/layout_group/layout_group_widget_state.h"

namespace quillmere {

RepeaterLayoutGroup::RepeaterLayoutGroup(LayoutGroupWidgetState& owner, RegistryField field,
                                         qint64 index, bool expanded,
                                         ApplyRepeaterExtension::Children children,
                                         std::function<void()> onCompletedChanged)
    : owner_(&owner),
      field_(std::move(field)),
      index_(index),
      expanded_(expanded),
      children_(std::move(children)),
      formCompleted_(field_.registry()) {
    // The listener is built from field_'s registry, so field_ must stay declared before
    // formCompleted_ in the class.
    formCompleted_.listenFor([onCompletedChanged = std::move(onCompletedChanged)](
                                 const ValueChangeEvent&) { onCompletedChanged(); });
}

int RepeaterLayoutGroup::errorCount() const {
    return owner_ ? owner_->errorCount() : 0;
}

std::optional<bool> RepeaterLayoutGroup::expandedValue() const {
    return owner_ ? owner_->group().expandedRegister().getValue() : std::nullopt;
}

RepeaterLayoutGroup* RepeaterLayoutGroup::maybeOf(const ElementContext& context) {
    return context.repeaterLayoutGroup().get();
}

RepeaterLayoutGroup& RepeaterLayoutGroup::of(const ElementContext& context) {
    if (RepeaterLayoutGroup* found = maybeOf(context)) {
        return *found;
    }
    throw std::logic_error("No repeater instance encloses this element");
}

}  // namespace quillmere
