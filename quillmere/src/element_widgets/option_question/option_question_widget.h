#pragma once

#include "quillmere/src/custom_widgets/dropdown_form_field.h"
#include "quillmere/src/custom_widgets/single_select_option_form_field.h"
#include "quillmere/src/element_widgets/option_question/option_question_state.h"

namespace quillmere {

// "option_question" with one choice: choice chips, radio rows or a drop-down list. The choice
// is stored with the option's value and text; its caption is the label text for chips and
// rows, the definition's caption (possibly none) for the drop-down list. A value that matches
// no option is dropped at a build, unless the definition has no options.
class OptionQuestionWidget final : public OptionQuestionState<OptionSelection> {
    Q_OBJECT

public:
    using OptionQuestionState::OptionQuestionState;

    // None stays none and a selection as it is; a text's first comma-separated piece is both
    // value and text; any other value gives none.
    static std::optional<OptionSelection> convertToSelection(const Value& value);

    // The control shown now: one of the two is null.
    SingleSelectOptionFormField* optionField() const;
    DropdownFormField<QString>* dropdownField() const;

    void onChangedHandler(const std::optional<OptionSelection>& selection);
    void onDropdownChangedHandler(const std::optional<QString>& value);
    void onInvalidatedHandler();

protected:
    QWidget* buildInputQuestion(QWidget* current, RegistryFormField<OptionSelection>*) override;
    std::optional<OptionSelection> fromPresetValue(const Value& value) const override;

private:
    QWidget* buildDropdown(QWidget* current);
    using OptionQuestionState::buildOptionField;
    QWidget* buildOptionField(QWidget* current);
    DropdownFormField<QString>::ValueCheck dropDownValidatorFunction();
};

}  // namespace quillmere
