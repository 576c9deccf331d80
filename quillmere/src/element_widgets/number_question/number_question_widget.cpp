/*
 * Connects a text field to a number value through one number format. registerValue() hands that
 * format to the value converter, formFieldBuilder() uses the converter to rewrite the field when
 * the user is not in it, and the checks read the field's text, not the parsed number. The format
 * is made on first use and shared by these steps, so they agree on whether commas are grouping.
 */
#include "quillmere/src/element_widgets/number_question/number_question_widget.h"

#include "quillmere/src/element_widgets/number_question/number_question_property.h"
#include "quillmere/src/registry/converters/number_value_converter.h"

namespace quillmere {

// Built from the model on the first call and kept; a later change of pattern does not reach it.
const DecimalPatternFormat& NumberQuestionWidget::numberFormat() {
    if (!numberFormat_) {
        const NumberQuestionProperty& model = numberModel();
        numberFormat_ = std::make_shared<const DecimalPatternFormat>(
            model.numberPattern(), NumberQuestionProperty::defaultPattern(model.decimalPlaces()));
    }
    return *numberFormat_;
}

// With a grouping format "1,234" becomes "1234"; without one the comma stays for the checks to
// judge. A missing controller reads as empty text.
QString NumberQuestionWidget::numberValidatorText() {
    const std::shared_ptr<TextController>& controller = inputModel().controller();
    QString text = controller ? controller->text() : QString();
    if (numberFormat().groupsDigits()) {
        text.remove(QLatin1Char(','));
    }
    return text;
}

void NumberQuestionWidget::registerValue() {
    TextFieldQuestionState::registerValue();
    // The cast is to a reference, so a converter of another type throws std::bad_cast.
    auto& converter = dynamic_cast<NumberValueConverter&>(valueRegister().converter());
    // Called for its effect: it fills numberFormat_, which the next line copies. The lambda shares
    // ownership of the format and so does not depend on this widget.
    numberFormat();
    const std::shared_ptr<const DecimalPatternFormat> format = numberFormat_;
    converter.setFormatter([format](const Number& number) { return format->format(number); },
                           format->groupsDigits());
}

QWidget* NumberQuestionWidget::formFieldBuilder(QWidget* current,
                                                RegistryFormField<Number>& field) {
    QWidget* built = TextFieldQuestionState::formFieldBuilder(current, field);
    const std::shared_ptr<TextController>& controller = inputModel().controller();
    QWidget* typing = editor();
    // Rewriting the text during typing would change it under the user's cursor.
    const bool userTyping = typing && typing->hasFocus();
    if (!controller || !value_ || userTyping) {
        return built;
    }
    // Only a writing that reads back as the same number: digits beyond the format stay shown.
    const QString written = converter().valueAsString(value_);
    const std::optional<Number> readBack = converter().parseValue(written);
    // If the format writes 1.234 as "1.23", that reads back as a different number, and the field
    // keeps its text.
    if (controller->text() != written && readBack && readBack->toDouble() == value_->toDouble()) {
        updateControllerValue(value_);
    }
    return built;
}

// Without validators the returned function is empty. Otherwise the number passed in is ignored and
// the field's text is checked, so text that is not a number can be reported too. The lambda holds
// this widget's pointer and must not outlive it.
std::function<std::optional<QString>(const std::optional<Number>&)>
NumberQuestionWidget::generateValidatorFunction() {
    if (!questionModel().validators()) {
        return {};
    }
    return [this](const std::optional<Number>&) {
        return validatorFunction(numberValidatorText());
    };
}

std::function<void(const QString&)> NumberQuestionWidget::onChangedCallback() {
    // No callback becomes an empty function, which must be tested before it is called.
    return numberModel().onChanged().value_or(nullptr);
}

const NumberQuestionProperty& NumberQuestionWidget::numberModel() {
    return model<NumberQuestionProperty>();
}

}  // namespace quillmere
