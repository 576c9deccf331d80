#pragma once

#include "quillmere/src/custom_widgets/checkbox_form_field.h"
#include "quillmere/src/custom_widgets/dropdown_form_field.h"
#include "quillmere/src/custom_widgets/single_select_option_form_field.h"
#include "quillmere/src/element_widgets/input_question/input_question_widget_state.h"

namespace quillmere {

class BooleanProperty;
class ControlTile;
class TappableInputFrame;
class ToggleSwitch;

// "boolean": a switch in a tappable input frame, a switch row, a check box in a tappable
// input frame, a check-box row, two choice chips or a drop-down list. The value stays none
// until the user answers (switches show none as off). Every change goes to the outer form
// field when there is one, takes the focus for switches, is stored, then passed to onChanged
// with none as false. Read-only, no display takes input.
class BooleanWidget final : public InputQuestionWidgetState<bool> {
    Q_OBJECT

public:
    using InputQuestionWidgetState::InputQuestionWidgetState;

    // The display shown now; each is null unless it is that display.
    TappableInputFrame* switchFrame() const;
    ControlTile* tile() const;
    ToggleSwitch* toggleSwitch() const;
    CheckboxFormField* checkboxField() const;
    SingleSelectOptionFormField* buttonField() const;
    DropdownFormField<bool>* dropdownField() const;
    bool isFocused() const { return focused_; }

    void onChangedHandler(const std::optional<bool>& value);
    void optionSelectionOnChangedHandler(const std::optional<OptionSelection>& selection);

protected:
    QWidget* buildInputQuestion(QWidget* current, RegistryFormField<bool>* field) override;
    // The rows carry the label as their title, so the frame shows none above them.
    void buildLabel(FieldElementFrame& frame) override;

private:
    const BooleanProperty& booleanModel();
    QWidget* shownContent() const;
    std::optional<bool> shownValue(RegistryFormField<bool>* field);
    QWidget* buildSwitch(QWidget* current, const std::optional<bool>& value,
                         RegistryFormField<bool>* field);
    QWidget* buildSwitchListTile(QWidget* current, const std::optional<bool>& value);
    QWidget* buildCheckbox(QWidget* current, const std::optional<bool>& value);
    QWidget* buildCheckboxListTile(QWidget* current, const std::optional<bool>& value);
    QWidget* buildSingleSelectionFormBuild(QWidget* current, const std::optional<bool>& value);
    QWidget* buildDropdown(QWidget* current, const std::optional<bool>& value);
    ToggleSwitch* makeSwitch();
    void showSwitch(ToggleSwitch& shown, const std::optional<bool>& value);
    void createSubTitle(ControlTile& tile);
    SingleSelectOptionFormField::ValueCheck singleSelectionValidator();
    void onFocusChanged(bool focused);

    bool focused_ = false;
};

}  // namespace quillmere
