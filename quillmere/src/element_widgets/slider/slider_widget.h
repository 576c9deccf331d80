#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_widget_state.h"

namespace quillmere {

class InputDecorator;
class InputSlider;
class SliderProperty;

// "slider": an InputSlider in the question's input decorator, which takes the focused look
// while the slider or its box has focus. A change is rounded half away from zero to the
// decimal places, recorded and passed to onChanged. Until the user moves it, the slider shows
// its lower bound (or the stored value) and stores nothing. Read-only, the slider is disabled
// and its range shrinks to the minimum; it writes nothing.
class SliderWidget final : public InputQuestionWidgetState<double> {
    Q_OBJECT

public:
    using InputQuestionWidgetState::InputQuestionWidgetState;

    InputDecorator* decorator() const;
    InputSlider* inputSlider() const;
    bool isFocused() const { return focused_; }

    // The value kept of a slider position: round(value × 10^places) / 10^places.
    static double roundToPlaces(double value, int decimalPlaces);

protected:
    QWidget* buildInputQuestion(QWidget* current, RegistryFormField<double>* field) override;

private:
    const SliderProperty& sliderModel();
    void onSliderChanged(double value);
    void onFocusChanged(bool focused);

    bool focused_ = false;
};

}  // namespace quillmere
