#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_widget_state.h"

namespace quillmere {

class CounterProperty;
class InputDecorator;
class StepperSwipe;

// "counter": a StepperSwipe in the question's input decorator, which takes the focused look
// while the stepper or its buttons have focus. It shows the stored value clamped to the
// bounds (0 clamped when nothing is stored) and leaves the store as it is until the user
// steps; each reported step is recorded and passed to onChanged. Read-only, it takes no
// steps at all.
class CounterWidget final : public InputQuestionWidgetState<qint64> {
    Q_OBJECT

public:
    using InputQuestionWidgetState::InputQuestionWidgetState;

    InputDecorator* decorator() const;
    StepperSwipe* stepper() const;
    bool isFocused() const { return focused_; }
    // The value shown: the current one (0 when absent) clamped to the bounds.
    qint64 clampedValue();

protected:
    QWidget* buildInputQuestion(QWidget* current, RegistryFormField<qint64>* field) override;

private:
    const CounterProperty& counterModel();
    void onChangedHandler(qint64 value);
    void onFocusChanged(bool focused);

    bool focused_ = false;
};

}  // namespace quillmere
