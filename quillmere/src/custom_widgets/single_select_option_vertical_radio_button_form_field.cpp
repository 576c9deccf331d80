/*
 * Lays the options out as radio rows and adds a lock over the base class's rule for active
 * options: the lock can only take options away, never enable one.
 */
#include "quillmere/src/custom_widgets/single_select_option_vertical_radio_button_form_field.h"

namespace quillmere {

SingleSelectOptionVerticalRadioButtonFormField::SingleSelectOptionVerticalRadioButtonFormField(
    QWidget* parent)
    : SingleOptionChoice(Layout::radioRows, parent) {
}

bool SingleSelectOptionVerticalRadioButtonFormField::isActiveOption(
    const OptionItem& option) const {
    return SingleOptionChoice::isActiveOption(option) && !readOnlyOptionSelected_;
}

void SingleSelectOptionVerticalRadioButtonFormField::onOptionTapped(const OptionItem& option) {
    if (isSelectedOption(option.value())) {
        // Passing the same selection still runs the handler, so a repeated tap is reported too.
        choose(selection());
        return;
    }
    choose(OptionSelection(option.value(), option.text(), inputs().caption));
}

}  // namespace quillmere
