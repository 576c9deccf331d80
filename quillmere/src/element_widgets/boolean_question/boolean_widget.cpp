/*
 * Builds the display a yes-or-no question asks for, reusing the current widget when it is already
 * of the right kind and making a new one otherwise. buildInputQuestion picks the builder by
 * display type and hands it the value found by shownValue. Input from each display ends in
 * onChangedHandler, which updates the outer form field, the stored answer and the onChanged
 * callback in that order. The framed check box, the chips and the drop-down get a validator of
 * their own, while the framed switch shows the error of the outer field.
 */
#include "quillmere/src/element_widgets/boolean_question/boolean_widget.h"

#include <QLabel>

#include "quillmere/src/custom_widgets/boolean_check_box.h"
#include "quillmere/src/custom_widgets/control_tile.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/custom_widgets/tappable_input_frame.h"
#include "quillmere/src/custom_widgets/toggle_switch.h"
#include "quillmere/src/element_widgets/boolean_question/boolean_property.h"

namespace quillmere {

namespace {

// These are the option values of the two chips. They stay fixed whatever captions the question
// sets, so an answer can be recognised by comparing with them.
const QString kTrueValue = QStringLiteral("true");
const QString kFalseValue = QStringLiteral("false");

}  // namespace

const BooleanProperty& BooleanWidget::booleanModel() {
    return model<BooleanProperty>();
}

// With an outer form field the display sits one level deeper, as that field's content; without one
// it is the frame's field directly. Null before anything is built.
QWidget* BooleanWidget::shownContent() const {
    if (RegistryFormField<bool>* outer = formField()) {
        return outer->content();
    }
    FieldElementFrame* shown = frame();
    return shown ? shown->field() : nullptr;
}

TappableInputFrame* BooleanWidget::switchFrame() const {
    auto* shown = qobject_cast<TappableInputFrame*>(shownContent());
    // The frame type alone does not prove a switch, so the control inside is checked too.
    return shown && qobject_cast<ToggleSwitch*>(shown->control()) ? shown : nullptr;
}

ControlTile* BooleanWidget::tile() const {
    return qobject_cast<ControlTile*>(shownContent());
}

// Looks in the framed display first, then in the row. A row holding a check box gives null, which
// lets onChangedHandler use this as its test for a switch display.
ToggleSwitch* BooleanWidget::toggleSwitch() const {
    if (TappableInputFrame* shown = switchFrame()) {
        return qobject_cast<ToggleSwitch*>(shown->control());
    }
    ControlTile* row = tile();
    return row ? qobject_cast<ToggleSwitch*>(row->control()) : nullptr;
}

CheckboxFormField* BooleanWidget::checkboxField() const {
    return dynamic_cast<CheckboxFormField*>(shownContent());
}

SingleSelectOptionFormField* BooleanWidget::buttonField() const {
    return dynamic_cast<SingleSelectOptionFormField*>(shownContent());
}

DropdownFormField<bool>* BooleanWidget::dropdownField() const {
    return dynamic_cast<DropdownFormField<bool>*>(shownContent());
}

// The outer form field's value when it has one, else the question's, else the default.
std::optional<bool> BooleanWidget::shownValue(RegistryFormField<bool>* field) {
    // The tests ask whether there is an answer, not whether it is true: a stored false is returned
    // here or below and is not replaced by a default of true.
    if (field && field->value()) {
        return field->value();
    }
    if (value_) {
        return value_;
    }
    return fromPresetValue(booleanModel().defaultValue().value_or(Value()));
}

QWidget* BooleanWidget::buildInputQuestion(QWidget* current, RegistryFormField<bool>* field) {
    const std::optional<bool> value = shownValue(field);
    const BooleanDisplayType displayType = booleanModel().displayType();
    if (displayType != BooleanDisplayType::switchOnly
        && displayType != BooleanDisplayType::switchTile) {
        // Only the switches report their focus to onFocusChanged. Without this reset, a switch
        // replaced while focused would leave true behind, and a later switch would be drawn as
        // focused.
        focused_ = false;
    }
    switch (displayType) {
        case BooleanDisplayType::switchTile:
            return buildSwitchListTile(current, value);
        case BooleanDisplayType::checkboxOnly:
            return buildCheckbox(current, value);
        case BooleanDisplayType::checkboxTile:
            return buildCheckboxListTile(current, value);
        case BooleanDisplayType::button:
            return buildSingleSelectionFormBuild(current, value);
        case BooleanDisplayType::dropdown:
            return buildDropdown(current, value);
        // Leaves the switch statement for the return below, which also gives the function a result
        // on every path.
        case BooleanDisplayType::switchOnly:
            break;
    }
    return buildSwitch(current, value, field);
}

void BooleanWidget::buildLabel(FieldElementFrame& frame) {
    const BooleanDisplayType displayType = booleanModel().displayType();
    if (displayType == BooleanDisplayType::switchTile
        || displayType == BooleanDisplayType::checkboxTile) {
        frame.labelRow()->setVisible(false);
        return;
    }
    InputQuestionWidgetState::buildLabel(frame);
}

ToggleSwitch* BooleanWidget::makeSwitch() {
    auto* shown = new ToggleSwitch();
    // clicked is emitted for user activation and not by setChecked, and by then isChecked already
    // gives the new state, so that is the answer to pass on.
    connect(shown, &QAbstractButton::clicked, this,
            [this, shown] { onChangedHandler(shown->isChecked()); });
    connect(shown, &ToggleSwitch::focusChanged, this,
            [this](bool focused) { onFocusChanged(focused); });
    return shown;
}

void BooleanWidget::showSwitch(ToggleSwitch& shown, const std::optional<bool>& value) {
    // Keeps the switch silent while a build sets it, so that showing a value is not heard as a
    // change. None is drawn as off.
    const QSignalBlocker quiet(&shown);
    shown.setChecked(value.value_or(false));
    shown.setEnabled(!widgetIsReadonly());
    const EngineTheme::ColorScheme& colours = context().theme().colorScheme;
    shown.setColors(colours.primary, colours.hint);
}

QWidget* BooleanWidget::buildSwitch(QWidget* current, const std::optional<bool>& value,
                                    RegistryFormField<bool>* field) {
    auto* shown = qobject_cast<TappableInputFrame*>(current);
    // A frame around some other control cannot be reused, and the static_cast below relies on this
    // check.
    if (!shown || !qobject_cast<ToggleSwitch*>(shown->control())) {
        shown = new TappableInputFrame(makeSwitch(), TappableInputFrame::Place::end, this);
        // Connected once per frame, so the value is looked up at the moment of the tap, not
        // captured from this build. None counts as off: the first tap on an unanswered question
        // gives true, the next one false.
        connect(shown, &TappableWidget::tapped, this,
                [this] { onChangedHandler(!shownValue(formField()).value_or(false)); });
    }
    showSwitch(*static_cast<ToggleSwitch*>(shown->control()), value);
    shown->setTappable(!widgetIsReadonly());
    InputDecoration decoration = decoration_.value_or(InputDecoration());
    // The frame is not a form field, so an error can only come from the outer one.
    decoration.errorText = field ? field->errorText() : std::nullopt;
    shown->decorator()->setFocused(focused_);
    shown->decorator()->setDecoration(decoration, context().theme());
    // The present suffix is handed over so that the clear button can be reused; anything that is
    // not a tool button is passed as null.
    shown->decorator()->setSuffix(
        buildClearFieldIcon(qobject_cast<QToolButton*>(shown->decorator()->suffix())));
    return shown;
}

QWidget* BooleanWidget::buildSwitchListTile(QWidget* current, const std::optional<bool>& value) {
    auto* shown = qobject_cast<ControlTile*>(current);
    // A row may also hold a check box, when the display type has changed between the two rows;
    // such a row is replaced.
    if (!shown || !qobject_cast<ToggleSwitch*>(shown->control())) {
        shown = new ControlTile(makeSwitch(), ControlTile::Place::trailing, this);
        connect(shown, &TappableWidget::tapped, this,
                [this] { onChangedHandler(!shownValue(formField()).value_or(false)); });
    }
    showSwitch(*static_cast<ToggleSwitch*>(shown->control()), value);
    shown->setTappable(!widgetIsReadonly());
    createSubTitle(*shown);
    return shown;
}

QWidget* BooleanWidget::buildCheckbox(QWidget* current, const std::optional<bool>& value) {
    auto* shown = dynamic_cast<CheckboxFormField*>(current);
    if (!shown) {
        shown = new CheckboxFormField(registryField(), context().formContainer(), this);
        // The field finds its error by itself, so a change of it has to ask for a new build of the
        // question.
        connect(shown, &FormFieldWidget::errorTextChanged, this, [this] { requestRefresh(); });
    }
    // Runs for kept fields as well as new ones, so that value, read-only state and validator
    // follow the current model.
    shown->configure(
        {.autovalidateMode = autovalidateMode(),
         .decoration = decoration_,
         .enabled = !widgetIsReadonly(),
         .value = value,
         .onChanged = [this](const std::optional<bool>& next) { onChangedHandler(next); },
         .triState = booleanModel().triState(),
         .validator = generateValidatorFunction()},
        context().theme());
    InputDecorator* decorator = shown->frame()->decorator();
    decorator->setSuffix(buildClearFieldIcon(qobject_cast<QToolButton*>(decorator->suffix())));
    return shown;
}

QWidget* BooleanWidget::buildCheckboxListTile(QWidget* current, const std::optional<bool>& value) {
    auto* shown = qobject_cast<ControlTile*>(current);
    if (!shown || !qobject_cast<BooleanCheckBox*>(shown->control())) {
        auto* box = new BooleanCheckBox();
        shown = new ControlTile(box, ControlTile::Place::leading, this);
        connect(box, &BooleanCheckBox::toggledTo, this,
                [this](std::optional<bool> next) { onChangedHandler(next); });
        // A tap beside the box asks the box for its next value instead of negating the shown one
        // as the switch rows do, because with three states there is no simple opposite.
        connect(shown, &TappableWidget::tapped, this,
                [this, box] { onChangedHandler(box->nextValue()); });
    }
    auto* box = static_cast<BooleanCheckBox*>(shown->control());
    box->setThreeStates(booleanModel().triState());
    box->setValue(value);
    box->setEnabled(!widgetIsReadonly());
    // The label is drawn by the row, so the box needs it separately as its name for assistive
    // tools.
    box->setAccessibleName(labelText());
    box->setColors(context().theme().colorScheme.primary, context().theme().colorScheme.error);
    shown->setTappable(!widgetIsReadonly());
    createSubTitle(*shown);
    return shown;
}

// The label as title, marked when required, and the help text under it.
void BooleanWidget::createSubTitle(ControlTile& tile) {
    const EngineTheme& theme = context().theme();
    tile.setTitle(labelText(), captionStyle(), questionModel().requiredIf(),
                  theme.colorScheme.onError);
    tile.setSubtitle(booleanModel().helpText(), theme.textTheme.bodySmall);
}

QWidget* BooleanWidget::buildSingleSelectionFormBuild(QWidget* current,
                                                      const std::optional<bool>& value) {
    auto* shown = dynamic_cast<SingleSelectOptionFormField*>(current);
    if (!shown) {
        shown = new SingleSelectOptionFormField(registryField(), context().formContainer(), this);
        shown->setHandlers(
            [this](const std::optional<OptionSelection>& selection) {
                optionSelectionOnChangedHandler(selection);
            },
            [] {});
        connect(shown, &FormFieldWidget::errorTextChanged, this, [this] { requestRefresh(); });
    }
    const BooleanProperty& model = booleanModel();
    // Stays empty for an unanswered question, so neither chip is chosen. A value of true becomes
    // the option value "true", which matches the chip captioned with trueText.
    std::optional<OptionSelection> selection;
    if (value) {
        const QString text = *value ? kTrueValue : kFalseValue;
        selection = OptionSelection(text, text);
    }
    shown->configure({.autovalidateMode = autovalidateMode(),
                      .caption = labelText(),
                      .displayType = OptionDisplayType::booleanbutton,
                      .enabled = !widgetIsReadonly(),
                      .value = selection,
                      .options = {OptionItem(kTrueValue, model.trueText()),
                                  OptionItem(kFalseValue, model.falseText())},
                      .validator = singleSelectionValidator()},
                     context());
    return shown;
}

SingleSelectOptionFormField::ValueCheck BooleanWidget::singleSelectionValidator() {
    // An empty check tells the field there is nothing to validate.
    if (!questionModel().validators()) {
        return {};
    }
    // The validators see the option value, "true" or "false", and a null string when no chip is
    // chosen.
    return [this](const std::optional<OptionSelection>& selection) {
        return validatorFunction(selection ? selection->value() : QString());
    };
}

QWidget* BooleanWidget::buildDropdown(QWidget* current, const std::optional<bool>& value) {
    auto* shown = dynamic_cast<DropdownFormField<bool>*>(current);
    if (!shown) {
        shown = new DropdownFormField<bool>(registryField(), context().formContainer(), this);
        connect(shown, &FormFieldWidget::errorTextChanged, this, [this] { requestRefresh(); });
    }
    const BooleanProperty& model = booleanModel();
    std::vector<DropdownFormField<bool>::Entry> entries;
    // Only a three-state question offers the entry for none; otherwise the list holds just the two
    // answers.
    if (model.triState()) {
        entries.push_back({std::nullopt, model.unselectedText()});
    }
    entries.push_back({true, model.trueText()});
    entries.push_back({false, model.falseText()});
    shown->configure(
        {.autovalidateMode = autovalidateMode(),
         .decoration = decoration_,
         .enabled = !widgetIsReadonly(),
         .value = value,
         .entries = std::move(entries),
         .onChanged = [this](const std::optional<bool>& picked) { onChangedHandler(picked); },
         .validator = generateValidatorFunction()},
        context());
    shown->decorator()->setSuffix(
        buildClearFieldIcon(qobject_cast<QToolButton*>(shown->decorator()->suffix())));
    return shown;
}

void BooleanWidget::onChangedHandler(const std::optional<bool>& value) {
    // Guards the public entry point too, so a call from outside cannot change a read-only
    // question.
    if (widgetIsReadonly()) {
        return;
    }
    // The outer field comes first because shownValue prefers its value over the stored one.
    if (RegistryFormField<bool>* outer = formField()) {
        outer->didChange(value);
    }
    // A tap on the frame or row does not land on the switch itself, so the focus is given to it
    // here. The other displays yield null and are left alone.
    if (ToggleSwitch* shown = toggleSwitch()) {
        shown->setFocus(Qt::MouseFocusReason);
    }
    applyInternalChange(value);
    const BooleanProperty& model = booleanModel();
    // Called last, so a callback that reads the answer finds the new one. It cannot tell none from
    // false: both arrive as false.
    if (model.onChanged()) {
        model.onChanged()->call(Value(value.value_or(false)), registry());
    }
}

// Tapping the chosen chip clears the chips' choice, which answers false.
void BooleanWidget::optionSelectionOnChangedHandler(
    const std::optional<OptionSelection>& selection) {
    // None is never passed on from here. Tapping the true chip twice answers true and then false.
    onChangedHandler(selection && selection->value() == kTrueValue);
}

void BooleanWidget::onFocusChanged(bool focused) {
    // Repeated reports of the same state must not cause another build.
    if (focused == focused_) {
        return;
    }
    // Stored before the refresh is requested, since buildSwitch draws the frame from it.
    focused_ = focused;
    requestRefresh();
}

}  // namespace quillmere
