#pragma once

#include <optional>

#include "quillmere/src/custom_widgets/input_decoration.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/form_widgets/registry_form_field.h"

namespace quillmere {

// The registry form field around a picking control (a date-time or a time field): it owns the
// value, the check and the error text, and writes its error text into the control's decoration
// (a plain one when the question has none).
template <typename T, typename Control, typename ControlSettings>
class PickerFormField : public RegistryFormField<T> {
public:
    using ValueCheck = typename RegistryFormField<T>::ValueCheck;

    struct Inputs {
        AutovalidateMode autovalidateMode = AutovalidateMode::disabled;
        bool enabled = true;
        std::optional<T> value;
        ValueCheck validator;
        ControlSettings settings;
    };

    PickerFormField(RegistryField field, FormContainer* container, QWidget* parent)
        : RegistryFormField<T>(std::move(field), container, parent), control_(new Control()) {
        this->setContent(control_);
        this->setFocusProxy(control_);
        QObject::connect(this, &FormFieldWidget::errorTextChanged, this, [this] { build(); });
    }

    Control* control() const { return control_; }

    // Every build of the question.
    void configure(Inputs inputs, const ElementContext& context) {
        this->setFieldInputs(inputs.value, inputs.validator, inputs.enabled,
                             inputs.autovalidateMode);
        settings_ = std::move(inputs.settings);
        context_ = context;
        build();
    }

private:
    void build() {
        if (!context_) {
            return;
        }
        ControlSettings shown = settings_;
        InputDecoration decoration = shown.decoration.value_or(InputDecoration());
        decoration.errorText = this->errorText();
        shown.decoration = decoration;
        control_->configure(std::move(shown), *context_);
    }

    Control* control_;
    ControlSettings settings_;
    std::optional<ElementContext> context_;
};

}  // namespace quillmere
