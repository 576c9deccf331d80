#pragma once

#include <QToolButton>
#include <functional>

#include "quillmere/src/custom_widgets/picker_input_box.h"
#include "quillmere/src/element_widgets/input_question/input_question_widget_state.h"
#include "quillmere/src/global/display_device_manager.h"

namespace quillmere {

// Questions that pick their value with a date-time control (Control) shown in a picker box.
// Without "needsFormField" the control sits in its own form field (FormField); with it, in the
// question's. A pick is recorded as the question's change, then as the form field's. The clear
// icon shows while there is a value. Read-only, the control shows its value and takes no
// presses.
template <typename T, typename Control, typename FormField>
class PickerQuestionState : public InputQuestionWidgetState<T> {
public:
    using Settings = typename FormField::Inputs;
    using ControlSettings = decltype(Settings::settings);
    using OnPicked = std::function<void(const DateTime&)>;

    using InputQuestionWidgetState<T>::InputQuestionWidgetState;

    // The control shown now, in either path.
    Control* pickerControl() const {
        if (RegistryFormField<T>* outer = this->formField()) {
            return qobject_cast<Control*>(outer->content());
        }
        FieldElementFrame* shown = this->frame();
        auto* own = shown ? dynamic_cast<FormField*>(shown->field()) : nullptr;
        return own ? own->control() : nullptr;
    }

protected:
    // The kind's settings of its control; picks go to onPicked.
    virtual ControlSettings controlSettings(OnPicked onPicked) = 0;
    // The question's value of a picked date-time.
    virtual T valueOfPick(const DateTime& picked) const = 0;

    // The question's decoration with the picker box's inner spacing; none without one.
    std::optional<InputDecoration> pickerDecoration() {
        std::optional<InputDecoration> decoration = this->decoration_;
        if (decoration) {
            decoration->contentPadding = DisplayDeviceManager::isTabletPortrait(this->context())
                                             ? QMargins(16, 12, 16, 12)
                                             : QMargins(12, 8, 12, 8);
        }
        return decoration;
    }

    QWidget* buildInputQuestion(QWidget* current, RegistryFormField<T>* field) override {
        if (field) {
            auto* control = qobject_cast<Control*>(current);
            if (!control) {
                control = new Control(this);
            }
            control->configure(controlSettings(pickHandler(field)), this->context());
            showClearIcon(*control);
            return control;
        }
        auto* own = dynamic_cast<FormField*>(current);
        if (!own) {
            own = new FormField(this->registryField(), this->context().formContainer(), this);
            QObject::connect(own, &FormFieldWidget::errorTextChanged, this,
                             [this] { this->requestRefresh(); });
        }
        own->configure({.autovalidateMode = this->autovalidateMode(),
                        .enabled = !this->widgetIsReadonly(),
                        .value = this->value_,
                        .validator = this->generateValidatorFunction(),
                        .settings = controlSettings(pickHandler(own))},
                       this->context());
        showClearIcon(*own->control());
        return own;
    }

private:
    OnPicked pickHandler(RegistryFormField<T>* field) {
        return [this, field](const DateTime& picked) {
            const T value = valueOfPick(picked);
            this->applyInternalChange(value);
            field->didChange(value);
        };
    }

    void showClearIcon(Control& control) {
        PickerInputBox* box = control.box();
        box->setTrailing(this->buildClearFieldIcon(qobject_cast<QToolButton*>(box->trailing())));
    }
};

}  // namespace quillmere
