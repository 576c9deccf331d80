/*
 * Builds the "Add" button already disabled, with its label and inactive background both taken from
 * the shared AddPartButtonStyle.
 */
#include "inactive_add_new_form_button.h"

#include "add_part_button_style.h"

namespace tarnwell {

InactiveAddNewFormButton::InactiveAddNewFormButton(QWidget* parent)
    : QPushButton(AddPartButtonStyle::kAdd, parent) {
    setObjectName(QStringLiteral("InactiveAddNewFormButton"));
    setEnabled(false);
    AddPartButtonStyle::apply(this, AddPartButtonStyle::kInactiveBackground);
}

}  // namespace tarnwell
