/*
 * Joins a check box and the tappable frame around it to a form field of an optional boolean.
 * configure brings in the inputs and theme and shows the field's value in the box. Taps on the box
 * or the frame both end in change, which updates the box, then the field, then calls the listener.
 */
#include "quillmere/src/custom_widgets/checkbox_form_field.h"

#include "quillmere/src/custom_widgets/boolean_check_box.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/custom_widgets/tappable_input_frame.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

CheckboxFormField::CheckboxFormField(RegistryField field, FormContainer* container, QWidget* parent)
    : RegistryFormField<bool>(std::move(field), container, parent),
      box_(new BooleanCheckBox()),
      frame_(new TappableInputFrame(box_, TappableInputFrame::Place::start)) {
    setContent(frame_);
    connect(box_, &BooleanCheckBox::toggledTo, this,
            [this](std::optional<bool> value) { change(value); });
    connect(frame_, &TappableInputFrame::tapped, this, [this] {
        if (inputs_.enabled) {
            // A tap on the frame gives only true or false, with none counting as false; the box's
            // own taps can also give none.
            change(!value().value_or(false));
        }
    });
    connect(this, &FormFieldWidget::errorTextChanged, this, [this] { decorate(); });
}

void CheckboxFormField::configure(Inputs inputs, const EngineTheme& theme) {
    // Copies from the inputs before the next line moves them away, and runs before value() is read
    // for the box.
    setFieldInputs(inputs.value, inputs.validator, inputs.enabled, inputs.autovalidateMode);
    inputs_ = std::move(inputs);
    // Only the address is kept, so the theme must live until the next configure: a change of error
    // uses it again.
    theme_ = &theme;
    box_->setThreeStates(inputs_.triState);
    box_->setValue(value());
    box_->setEnabled(inputs_.enabled);
    box_->setColors(theme.colorScheme.primary, theme.colorScheme.error);
    frame_->setTappable(inputs_.enabled);
    decorate();
}

void CheckboxFormField::decorate() {
    // The error text can change before the first configure has set a theme.
    if (!theme_) {
        return;
    }
    InputDecoration shown = inputs_.decoration.value_or(InputDecoration());
    shown.errorText = errorText();
    shown.contentPadding = QMargins(0, 0, 0, 0);
    box_->setInError(errorText().has_value());
    frame_->decorator()->setFocused(box_->hasFocus());
    frame_->decorator()->setDecoration(shown, *theme_);
}

void CheckboxFormField::change(std::optional<bool> value) {
    box_->setFocus(Qt::MouseFocusReason);
    // Needed for taps on the frame, which leave the box as it was. setValue does not emit
    // toggledTo, so this cannot loop back here.
    box_->setValue(value);
    didChange(value);
    if (inputs_.onChanged) {
        inputs_.onChanged(value);
    }
}

}  // namespace quillmere
