/*
 * Compares a tap with the current choice by option value alone, then either clears the choice or
 * builds a new selection carrying the control's caption.
 */
#include "quillmere/src/custom_widgets/single_select_option.h"

namespace quillmere {

SingleSelectOption::SingleSelectOption(QWidget* parent)
    : SingleOptionChoice(Layout::chips, parent) {
}

void SingleSelectOption::onOptionTapped(const OptionItem& option) {
    if (isSelectedOption(option.value())) {
        choose(std::nullopt);
        return;
    }
    choose(OptionSelection(option.value(), option.text(), inputs().caption));
}

}  // namespace quillmere
