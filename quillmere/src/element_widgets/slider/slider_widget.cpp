/*
 * Shows a number question as a slider inside an input decorator and stores what the user picks.
 * Each build turns the model and the stored value into slider settings, then creates the widgets
 * or reconfigures the existing ones. Movements come back through onSliderChanged, which rounds,
 * records and reports them; focus changes come back through onFocusChanged and ask for a refresh.
 */
#include "quillmere/src/element_widgets/slider/slider_widget.h"

#include <algorithm>
#include <cmath>

#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/custom_widgets/input_slider.h"
#include "quillmere/src/element_widgets/slider/slider_property.h"

namespace quillmere {

namespace {

// Keeps the factor in roundToPlaces at 10^10 or below.
constexpr int kMaxSliderPlaces = 10;

// Limits the model's unchecked count to 0 to 10 before narrowing it to int: -3 gives 0 and 15
// gives 10.
int sliderPlaces(const SliderProperty& model) {
    return int(std::clamp<qint64>(model.decimalPlaces(), 0, kMaxSliderPlaces));
}

}  // namespace

// Null until a frame exists. With a form field the decorator is that field's content, otherwise it
// sits directly in the frame.
InputDecorator* SliderWidget::decorator() const {
    FieldElementFrame* shown = frame();
    if (!shown) {
        return nullptr;
    }
    if (RegistryFormField<double>* field = formField()) {
        return qobject_cast<InputDecorator*>(field->content());
    }
    return qobject_cast<InputDecorator*>(shown->field());
}

InputSlider* SliderWidget::inputSlider() const {
    InputDecorator* decorated = decorator();
    return decorated ? qobject_cast<InputSlider*>(decorated->input()) : nullptr;
}

// For 0.125 and 2 places: 0.125 × 100 = 12.5, rounded to 13, giving 0.13; -0.125 gives -0.13.
double SliderWidget::roundToPlaces(double value, int decimalPlaces) {
    const double factor = std::pow(10.0, decimalPlaces);
    // std::round takes halves away from zero.
    return std::round(value * factor) / factor;
}

QWidget* SliderWidget::buildInputQuestion(QWidget* current, RegistryFormField<double>* field) {
    const SliderProperty& model = sliderModel();
    const bool readonly = widgetIsReadonly();
    // Bounds of 5 and 2 give the range 5 to 5. A stored value that is missing, infinite or NaN
    // starts the slider at the minimum, without storing that minimum. The callbacks capture this,
    // so the slider must not call them after this widget is gone.
    InputSlider::Settings settings{
        .onChanged = [this](double value) { onSliderChanged(value); },
        .onFocusChanged = [this](bool focused) { onFocusChanged(focused); },
        .min = model.minAmount(),
        // Bounds given the wrong way round leave only the minimum.
        .max = readonly ? model.minAmount() : std::max(model.minAmount(), model.maxAmount()),
        .initialValue = value_ && std::isfinite(*value_) ? *value_ : model.minAmount(),
        .divisions = model.divisions(),
        .decimalPlaces = sliderPlaces(model),
        .textStyle = TextStyleManager::getTextStyle(context(), FormEngineTextTheme::BodyRegularL(),
                                                    FormEngineTextTheme::BodyRegularXXL()),
        .focusColor = context().theme().colorScheme.primary,
        .outlineColor = context().theme().colorScheme.divider};

    auto* decorated = qobject_cast<InputDecorator*>(current);
    auto* slider = decorated ? qobject_cast<InputSlider*>(decorated->input()) : nullptr;
    // Reusing the slider keeps the same widget across refreshes, including the one that
    // onFocusChanged requests.
    if (!slider) {
        decorated = new InputDecorator(this);
        slider = new InputSlider(settings);
        decorated->setInput(slider);
    } else {
        slider->reconfigure(settings);
    }
    slider->setEnabled(!readonly);

    InputDecoration shown = decoration_.value_or(InputDecoration());
    shown.errorText = field ? field->errorText() : std::nullopt;
    decorated->setFocused(focused_);
    decorated->setDecoration(shown, context().theme());
    return decorated;
}

const SliderProperty& SliderWidget::sliderModel() {
    return model<SliderProperty>();
}

// Checks read-only again at the time of the change, so a change reported by the slider after the
// question became read-only writes nothing.
void SliderWidget::onSliderChanged(double value) {
    if (widgetIsReadonly()) {
        return;
    }
    const SliderProperty& model = sliderModel();
    // Uses the same limited count of places that the slider was given in buildInputQuestion.
    const double kept = roundToPlaces(value, sliderPlaces(model));
    // Recorded first, so the callback below runs after the change has been applied; both get the
    // rounded value.
    applyInternalChange(kept);
    if (model.onChanged()) {
        model.onChanged()->call(Value(kept), registry());
    }
}

void SliderWidget::onFocusChanged(bool focused) {
    // A repeated report of the same state must not cause another refresh.
    if (focused == focused_) {
        return;
    }
    focused_ = focused;
    requestRefresh();
}

}  // namespace quillmere
