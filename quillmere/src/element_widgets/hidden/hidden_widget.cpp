/*
 * Each build settles the value before storing it, then returns an invisible placeholder, reusing
 * the current one when the cast finds its type.
 */
#include "quillmere/src/element_widgets/hidden/hidden_widget.h"

#include "quillmere/src/reusable_widgets/invisible_widget.h"

namespace quillmere {

QWidget* HiddenWidget::buildQuestion(QWidget* current) {
    assignInitialValue();
    updateRegisteredProperties();
    valueRegister().setValue(value_);
    setElementShown(false);
    auto* invisible = qobject_cast<InvisibleWidget*>(current);
    return invisible ? invisible : new InvisibleWidget(this);
}

}  // namespace quillmere
