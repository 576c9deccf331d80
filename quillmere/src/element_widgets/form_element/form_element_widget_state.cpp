/*
 * Decides at each build whether an element is shown. Changed properties are mirrored first; then
 * either an invisible widget replaces the content or the derived kind supplies it and the margins
 * are set around it.
 */
#include "quillmere/src/element_widgets/form_element/form_element_widget_state.h"

#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/reusable_widgets/invisible_widget.h"

namespace quillmere {

void FormElementWidgetState::setUp() {
    DynamicWidget::setUp();
    registerProperty<bool>(
        [](const DynamicProperty& model) {
            return dynamic_cast<const FormElementProperty&>(model).visibleIf();
        },
        QStringLiteral("visible"), true);
}

int FormElementWidgetState::bottomSpacing() const {
    return qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context(), 16, 20));
}

int FormElementWidgetState::upperSpacing() {
    // Rounded to whole pixels and never negative: 7.6 gives 8 and -5 gives 0.
    return qMax(0, qRound(formElementModel().upperPadding()));
}

void FormElementWidgetState::checkForPropertyChanges() {
    updateRegisteredProperties();
}

void FormElementWidgetState::buildDynamic() {
    checkForPropertyChanges();
    if (!formElementModel().visibleIf()) {
        // Runs on the change to hidden, not at every hidden build. Errors are withdrawn before
        // setContent because containers pass the call on to children in the content about to go.
        if (!contentAs<InvisibleWidget>()) {
            withdrawErrors();
            setContent(new InvisibleWidget(this));
        }
        slotLayout()->setContentsMargins(0, 0, 0, 0);
        setElementShown(false);
        return;
    }
    setElementShown(true);
    // An invisible widget is not content the kind could update, so null asks for a new one.
    QWidget* current = contentAs<InvisibleWidget>() ? nullptr : content();
    setContent(buildFormElement(current));
    slotLayout()->setContentsMargins(0, upperSpacing(), 0, bottomSpacing());
}

}  // namespace quillmere
