/*
 * Looks up the text of a display element afresh on each call and passes form-element building on
 * to the concrete kind's buildDisplayElement.
 */
#include "quillmere/src/element_widgets/display_element/display_element_widget_state.h"

namespace quillmere {

void DisplayElementWidgetState::setUp() {
    FormElementWidgetState::setUp();
    captionRegister_ = std::make_unique<ValueRegister<QString>>(registryField());
}

// Needs setUp to have run, since captionRegister_ is null until then.
QString DisplayElementWidgetState::actualCaption() {
    return captionRegister_->getValue().value_or(displayModel().caption());
}

QWidget* DisplayElementWidgetState::buildFormElement(QWidget* current) {
    return buildDisplayElement(current);
}

}  // namespace quillmere
