#pragma once

#include <functional>

#include "quillmere/src/element_widgets/input_question/input_question_widget_state.h"
#include "quillmere/src/element_widgets/option_question/option_question_property.h"

namespace quillmere {

// What the single and the multiple choice views share: the model, the control shown now and
// the chips or rows of the display type, which store the label text as caption.
template <typename T>
class OptionQuestionState : public InputQuestionWidgetState<T> {
public:
    using InputQuestionWidgetState<T>::InputQuestionWidgetState;

protected:
    const OptionQuestionProperty& optionModel() {
        return this->template model<OptionQuestionProperty>();
    }

    // The content inside the question's own form field, else the content itself.
    QWidget* shownContent() const {
        if (RegistryFormField<T>* outer = this->formField()) {
            return outer->content();
        }
        FieldElementFrame* shown = this->frame();
        return shown ? shown->field() : nullptr;
    }

    // The form field shown now when it is a Field, else a new one given its handlers.
    template <typename Field>
    Field* buildOptionField(QWidget* current, const std::function<void(Field&)>& setHandlers,
                            typename Field::ValueCheck validator) {
        auto* field = dynamic_cast<Field*>(current);
        if (!field) {
            field = new Field(this->registryField(), this->context().formContainer(), this);
            setHandlers(*field);
            // A failed check makes the field check itself after each change: it takes the mode
            // at the next build.
            QObject::connect(field, &FormFieldWidget::errorTextChanged, this,
                             [this] { this->requestRefresh(); });
        }
        const OptionQuestionProperty& model = optionModel();
        field->configure({.autovalidateMode = this->autovalidateMode(),
                          .caption = this->labelText(),
                          .displayType = model.displayType(),
                          .enabled = !this->widgetIsReadonly(),
                          .value = this->value_,
                          .options = model.options(),
                          .validator = std::move(validator)},
                         this->context());
        return field;
    }
};

}  // namespace quillmere
