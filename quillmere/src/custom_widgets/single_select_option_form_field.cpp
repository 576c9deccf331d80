/*
 * Connects a form field to the choice control that shows it. controlFor picks or reuses the
 * control for the display type, and prepareControl hands it the field's value and the handlers
 * through which taps and dropped values come back. Those handlers update the field first and then
 * call the question's own.
 */
#include "quillmere/src/custom_widgets/single_select_option_form_field.h"

#include "quillmere/src/custom_widgets/option_matching.h"
#include "quillmere/src/custom_widgets/single_select_option.h"
#include "quillmere/src/custom_widgets/single_select_option_vertical_radio_button_form_field.h"

namespace quillmere {

SingleSelectOptionFormField::SingleSelectOptionFormField(RegistryField field,
                                                         FormContainer* container, QWidget* parent)
    : OptionFormField(std::move(field), container, parent) {
}

void SingleSelectOptionFormField::setHandlers(Changed onChanged,
                                              std::function<void()> onInvalidated) {
    onChanged_ = std::move(onChanged);
    onInvalidated_ = std::move(onInvalidated);
}

OptionChoiceControl* SingleSelectOptionFormField::controlFor(OptionDisplayType displayType,
                                                             OptionChoiceControl* current) {
    if (displayType == OptionDisplayType::verticalradiobuttons) {
        // The cast gives null for no control as well as for one of the other kind, so a new
        // control is made in both cases and a fitting one is kept.
        auto* radios = qobject_cast<SingleSelectOptionVerticalRadioButtonFormField*>(current);
        return radios ? radios : new SingleSelectOptionVerticalRadioButtonFormField();
    }
    auto* chips = qobject_cast<SingleSelectOption*>(current);
    return chips ? chips : new SingleSelectOption();
}

void SingleSelectOptionFormField::prepareControl(OptionChoiceControl& control) {
    // Holds because controlFor returns only the two kinds derived from SingleOptionChoice.
    auto& choice = static_cast<SingleOptionChoice&>(control);
    choice.setValue(value());
    choice.setHandlers(
        [this](const std::optional<OptionSelection>& selection) {
            onSelectionChangedHandler(selection);
        },
        [this] { onInvalidatedHandler(); });
    if (auto* radios = qobject_cast<SingleSelectOptionVerticalRadioButtonFormField*>(&control)) {
        // Worked out anew at each preparation, since both the value and the options may have
        // changed.
        radios->setReadOnlyOptionSelected(
            OptionMatching::isReadOnlyOptionSelected(value(), inputs().options));
    }
}

void SingleSelectOptionFormField::onSelectionChangedHandler(
    const std::optional<OptionSelection>& selection) {
    // The field takes the selection before the question's handler runs, so a handler that reads
    // the field finds the new value.
    didChange(selection);
    if (onChanged_) {
        onChanged_(selection);
    }
}

void SingleSelectOptionFormField::onInvalidatedHandler() {
    setInitialValue(std::nullopt);
    if (onInvalidated_) {
        onInvalidated_();
    }
}

}  // namespace quillmere
