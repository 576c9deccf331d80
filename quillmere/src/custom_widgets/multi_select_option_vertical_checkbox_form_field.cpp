/*
 * Picks the layout of check-box rows; matching and tap handling are inherited.
 */
#include "quillmere/src/custom_widgets/multi_select_option_vertical_checkbox_form_field.h"

namespace quillmere {

MultiSelectOptionVerticalCheckboxFormField::MultiSelectOptionVerticalCheckboxFormField(
    QWidget* parent)
    : MultiOptionChoice(Layout::checkboxRows, parent) {
}

}  // namespace quillmere
