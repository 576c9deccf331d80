/*
 * Shows a whole-number answer as a stepper inside an input decorator. Each build takes fresh
 * settings from the model and the current value, then either creates the two widgets or updates
 * those already there. Steps come back through onChangedHandler, which records the value before
 * telling the model's callback, and focus changes come back through onFocusChanged, which asks for
 * another build.
 */
#include "quillmere/src/element_widgets/counter/counter_widget.h"

#include <algorithm>

#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/custom_widgets/stepper_swipe.h"
#include "quillmere/src/element_widgets/counter/counter_property.h"

namespace quillmere {

namespace {

const QColor kCounterThumb(0x78, 0x27, 0xFF);
// Black at 54 %.
const QColor kCounterIcon(0, 0, 0, 138);

}  // namespace

InputDecorator* CounterWidget::decorator() const {
    FieldElementFrame* shown = frame();
    if (!shown) {
        return nullptr;
    }
    // With a form field in use, the decorator is that field's content; without one it sits
    // directly in the frame.
    if (RegistryFormField<qint64>* field = formField()) {
        return qobject_cast<InputDecorator*>(field->content());
    }
    return qobject_cast<InputDecorator*>(shown->field());
}

StepperSwipe* CounterWidget::stepper() const {
    InputDecorator* decorated = decorator();
    return decorated ? qobject_cast<StepperSwipe*>(decorated->input()) : nullptr;
}

qint64 CounterWidget::clampedValue() {
    const CounterProperty& model = counterModel();
    // With bounds 3 to 8, a missing value shows as 3 and a stored 12 as 8. value_ itself is not
    // changed. std::clamp is undefined when the minimum exceeds the maximum, so the model's bounds
    // must be in order.
    return std::clamp(value_.value_or(0), model.minAmount(), model.maxAmount());
}

QWidget* CounterWidget::buildInputQuestion(QWidget* current, RegistryFormField<qint64>* field) {
    const CounterProperty& model = counterModel();
    StepperSwipe::Settings settings{
        .initialValue = clampedValue(),
        .firstIncrementDurationMs = 250,
        .secondIncrementDurationMs = 100,
        .speedTransitionLimitCount = 3,
        .onChanged = [this](qint64 value) { onChangedHandler(value); },
        .maxValue = model.maxAmount(),
        .minValue = model.minAmount(),
        .onFocusChanged = [this](bool focused) { onFocusChanged(focused); },
        .textColor = Qt::white,
        .thumbColor = kCounterThumb,
        .iconColor = kCounterIcon};

    // A null or foreign current widget fails the casts, and a new pair is built; otherwise the
    // same stepper is kept and only reconfigured.
    auto* decorated = qobject_cast<InputDecorator*>(current);
    auto* stepperSwipe = decorated ? qobject_cast<StepperSwipe*>(decorated->input()) : nullptr;
    if (!stepperSwipe) {
        decorated = new InputDecorator(this);
        stepperSwipe = new StepperSwipe(settings);
        decorated->setInput(stepperSwipe);
    } else {
        stepperSwipe->reconfigure(settings);
    }
    stepperSwipe->setEnabled(!widgetIsReadonly());

    // The decoration is copied, so the error text is set for this build alone and goes away once
    // the field reports none.
    InputDecoration shown = decoration_.value_or(InputDecoration());
    shown.errorText = field ? field->errorText() : std::nullopt;
    decorated->setFocused(focused_);
    decorated->setDecoration(shown, context().theme());
    return decorated;
}

const CounterProperty& CounterWidget::counterModel() {
    return model<CounterProperty>();
}

void CounterWidget::onChangedHandler(qint64 value) {
    // A completed form's counter keeps its answer.
    if (widgetIsReadonly()) {
        return;
    }
    applyInternalChange(value);
    const CounterProperty& model = counterModel();
    if (model.onChanged()) {
        model.onChanged()->call(Value(value), registry());
    }
}

void CounterWidget::onFocusChanged(bool focused) {
    // Repeated reports of the same state stop here and cause no needless refresh.
    if (focused == focused_) {
        return;
    }
    focused_ = focused;
    requestRefresh();
}

}  // namespace quillmere
