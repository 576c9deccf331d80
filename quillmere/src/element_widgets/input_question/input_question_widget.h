#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_widget_state.h"

namespace quillmere {

class ControlledLineEdit;
class InputDecorator;

// The base kind "input_question": a one-line text field with the model's controller and
// formatters, the placeholder as hint and the clear button at its end. Read-only, and while the
// form is completed, the field takes no edits and the clear button is hidden. Without a form
// field it shows the no-UI panel.
class InputQuestionWidget final : public InputQuestionWidgetState<QString> {
    Q_OBJECT

public:
    using InputQuestionWidgetState::InputQuestionWidgetState;

    ControlledLineEdit* lineEdit() const;
    QToolButton* clearButton() const;

protected:
    QWidget* buildQuestion(QWidget* current) override;
    QWidget* buildInputQuestion(QWidget* current, RegistryFormField<QString>* field) override;

private:
    InputDecorator* decorator() const;
    void styleHint(ControlledLineEdit& edit);
};

}  // namespace quillmere
