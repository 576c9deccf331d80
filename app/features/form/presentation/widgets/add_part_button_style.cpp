/*
 * Gives a button the filled look of the modal dialogs in the background colour the caller picks.
 */
#include "add_part_button_style.h"

#include "core/presentation/widgets/dialogs/modal_button_style.h"

namespace tarnwell {

void AddPartButtonStyle::apply(QPushButton* button, const QColor& background) {
    ModalButtonStyle::filled(button, background);
}

}  // namespace tarnwell
