/*
 * Links the form field's value to a choice control. It picks a control for the display type, hands
 * it the value and two handlers, and takes tapped or narrowed sets back. Both handlers update the
 * field before calling the outer one.
 */
#include "quillmere/src/custom_widgets/multi_select_option_form_field.h"

#include "quillmere/src/custom_widgets/multi_select_option.h"
#include "quillmere/src/custom_widgets/multi_select_option_vertical_checkbox_form_field.h"

namespace quillmere {

MultiSelectOptionFormField::MultiSelectOptionFormField(RegistryField field,
                                                       FormContainer* container, QWidget* parent)
    : OptionFormField(std::move(field), container, parent) {
}

void MultiSelectOptionFormField::setHandlers(Changed onChanged, Changed onInvalidated) {
    onChanged_ = std::move(onChanged);
    onInvalidated_ = std::move(onInvalidated);
}

OptionChoiceControl* MultiSelectOptionFormField::controlFor(OptionDisplayType displayType,
                                                            OptionChoiceControl* current) {
    if (displayType == OptionDisplayType::verticalcheckboxes) {
        // The cast gives null for no control or one of the other kind, so a fitting control is
        // kept and otherwise a new one is made.
        auto* rows = qobject_cast<MultiSelectOptionVerticalCheckboxFormField*>(current);
        return rows ? rows : new MultiSelectOptionVerticalCheckboxFormField();
    }
    auto* chips = qobject_cast<MultiSelectOption*>(current);
    return chips ? chips : new MultiSelectOption();
}

void MultiSelectOptionFormField::prepareControl(OptionChoiceControl& control) {
    // The cast holds because controlFor returns only kinds derived from MultiOptionChoice; a new
    // kind must derive from it too.
    auto& choice = static_cast<MultiOptionChoice&>(control);
    choice.setValue(value());
    choice.setHandlers([this](const OptionSelectionSet& set) { onSelectionChangedHandler(set); },
                       [this](const OptionSelectionSet& set) { onInvalidatedHandler(set); });
}

void MultiSelectOptionFormField::onSelectionChangedHandler(const OptionSelectionSet& set) {
    didChange(set);
    if (onChanged_) {
        onChanged_(set);
    }
}

void MultiSelectOptionFormField::onInvalidatedHandler(const OptionSelectionSet& set) {
    // Narrowing is not the user's change, so it goes in as the initial value instead of through
    // didChange.
    setInitialValue(set);
    if (onInvalidated_) {
        onInvalidated_(set);
    }
}

}  // namespace quillmere
