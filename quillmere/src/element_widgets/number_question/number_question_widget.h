#pragma once

#include <memory>

#include "quillmere/src/core/decimal_pattern_format.h"
#include "quillmere/src/core/number.h"
#include "quillmere/src/element_widgets/input_question/text_field_question_state.h"

namespace quillmere {

class NumberQuestionProperty;

// "number_question": the typed text is read as a whole or decimal number; values are written
// into the field with the number format, which the question's value register gets once. The
// checks read the field's text as typed. When the format groups digits, commas in the text are
// grouping and are left out before reading and checking, so a written value reads back.
class NumberQuestionWidget final : public TextFieldQuestionState<Number> {
    Q_OBJECT

public:
    using TextFieldQuestionState::TextFieldQuestionState;

    const DecimalPatternFormat& numberFormat();
    // The text the checks see: the field's text, without grouping commas when the format has
    // them.
    QString numberValidatorText();

protected:
    void registerValue() override;
    // While the user is not typing in it, the field shows its value as the format writes it,
    // when that writing reads back as the same number.
    QWidget* formFieldBuilder(QWidget* current, RegistryFormField<Number>& field) override;
    std::function<std::optional<QString>(const std::optional<Number>&)> generateValidatorFunction()
        override;
    std::function<void(const QString&)> onChangedCallback() override;

private:
    const NumberQuestionProperty& numberModel();

    std::shared_ptr<const DecimalPatternFormat> numberFormat_;
};

}  // namespace quillmere
