#pragma once

#include <memory>
#include <optional>
#include <typeinfo>

#include "quillmere/src/element_widgets/field_element/field_element_widget_state.h"
#include "quillmere/src/element_widgets/question/question_property.h"
#include "quillmere/src/form_widgets/registry_form_field.h"
#include "quillmere/src/registry/form_completed_listener.h"
#include "quillmere/src/registry/property_register.h"
#include "quillmere/src/registry/value_register.h"

namespace quillmere {

// Elements that hold a value of type T. The value lives in the store under the full id; the
// element's local value mirrors it. It enters the store at the first build (the stored value,
// else the default; a calculated value wins over both), then through user edits, writes of
// others (heard here) and clearing. "<fullId>~!changed" is set once a value is present or
// changed; "<fullId>~!required" and "<fullId>~!readonly" mirror the model; "<fullId>~!error"
// holds the last validation message, and goes when the question is hidden (nothing shown could
// clear it). While "Form~!Completed" is true the question is read-only.
template <typename T>
class QuestionWidgetState : public FieldElementWidgetState {
public:
    static inline const QString kValidationLabel = QStringLiteral("*This field");

    using FieldElementWidgetState::FieldElementWidgetState;

    const std::optional<T>& value() const { return value_; }
    std::optional<QString> errorText() const { return errorRegister_->getValue(); }
    bool widgetIsReadonly() { return formCompleted_->isComplete() || questionModel().readonlyIf(); }
    // The definition's args (before evaluation) hold a calculatedValue.
    bool usesCalculatedValue() const {
        const Value* calculated = data()->args().find(QStringLiteral("calculatedValue"));
        return calculated && !calculated->isNull();
    }
    bool isValueFlaggedAsChanged() const { return changeRegister_->getValue().value_or(false); }
    AutovalidateMode autovalidateMode() const { return autovalidateMode_; }
    void withdrawErrors() override { errorRegister_->removeValue(); }
    RegistryFormField<T>* formField() const {
        FieldElementFrame* shown = frame();
        return shown ? outerField(shown->field()) : nullptr;
    }

    // The question's check of a value's text: none while read-only; else the first message of
    // the checks, written under the error key. A failed check makes the field check itself
    // after each change from then on.
    std::optional<QString> validatorFunction(const QString& text) {
        const QuestionProperty& model = questionModel();
        if (model.readonlyIf()) {
            return std::nullopt;
        }
        std::optional<QString> error;
        if (model.validators()) {
            error = model.validators()->validate(kValidationLabel, text);
        }
        if (error) {
            autovalidateMode_ = AutovalidateMode::onUserInteraction;
        }
        errorRegister_->setValue(error);
        return error;
    }

protected:
    void setUp() override {
        FieldElementWidgetState::setUp();
        registerValue();
        autovalidateMode_ = questionModel().autovalidateMode().value_or(AutovalidateMode::disabled);
        changeRegister_ = std::make_unique<PropertyRegister<bool>>(
            registryField(), QStringLiteral("changed"), false);
        errorRegister_ = std::make_unique<PropertyRegister<QString>>(
            registryField(), QStringLiteral("error"), QString());
        const bool changed = assignInitialValue();
        if (changed || questionModel().isPresetValue(valueAsStoreValue())) {
            flagValueAsChanged();
        }
        registerProperty<bool>(
            [](const DynamicProperty& model) {
                return dynamic_cast<const QuestionProperty&>(model).requiredIf();
            },
            QStringLiteral("required"), false,
            [this](const ValueChangeEvent& event) { onRequiredIfChanged(event); });
        registerProperty<bool>(
            [](const DynamicProperty& model) {
                return dynamic_cast<const QuestionProperty&>(model).readonlyIf();
            },
            QStringLiteral("readonly"), false);
        formCompleted_ = std::make_unique<FormCompletedListener>(registry());
        formCompleted_->listenFor([this](const ValueChangeEvent&) { requestRefresh(); });
    }

    void checkForPropertyChanges() override {
        FieldElementWidgetState::checkForPropertyChanges();
        valueRegister_->setValue(value_);
    }

    // Makes the value register and hears the changes of the key that others make.
    virtual void registerValue() {
        valueRegister_ = std::make_unique<ValueRegister<T>>(registryField());
        valueRegister_->listenFor([this](const ValueChangeEvent& event) { onValueChanged(event); });
    }

    // Without a form field the kind is handed what is shown, its own field included.
    QWidget* buildFieldElement(QWidget* current) final {
        if (!questionModel().needsFormField()) {
            return buildQuestion(current);
        }
        RegistryFormField<T>* field = prepareFormField(current);
        field->setContent(formFieldBuilder(field->content(), *field));
        return field;
    }

    // The form field passed in when it is one, else a new one, with the question's check, mode
    // and read-only state. Kinds whose input is itself the form field build it with this.
    RegistryFormField<T>* prepareFormField(QWidget* current) {
        RegistryFormField<T>* field = outerField(current);
        if (!field) {
            field = new RegistryFormField<T>(registryField(), context().formContainer(), this);
            field->setInitialValue(value_);
            connect(field, &FormFieldWidget::errorTextChanged, this, [this] { requestRefresh(); });
        }
        field->setValueCheck(generateValidatorFunction());
        field->setFieldEnabled(!widgetIsReadonly());
        field->setAutovalidateMode(autovalidateMode_);
        return field;
    }

    // The question's content without a form field.
    virtual QWidget* buildQuestion(QWidget* current) = 0;
    // The content inside the form field; the question's own content unless a kind builds its
    // own field.
    virtual QWidget* formFieldBuilder(QWidget* current, RegistryFormField<T>&) {
        return buildQuestion(current);
    }

    bool showsRequiredMark() override { return questionModel().requiredIf(); }

    // A change of the key made by others (no originator, another field, clearing).
    virtual void onValueChanged(const ValueChangeEvent& event) {
        flagValueAsChanged();
        value_ = valueRegister_->checkNullValue(event.value);
        requestRefresh();
    }

    // Returns whether the local value changed.
    bool assignInitialValue() {
        std::optional<T> initial = valueRegister_->getValue();
        const QuestionProperty& model = questionModel();
        if (usesCalculatedValue()) {
            initial = fromPresetValue(model.calculatedValue().value_or(Value()));
        } else if (!initial) {
            initial = fromPresetValue(model.defaultValue().value_or(Value()));
        }
        return assignValue(initial);
    }
    bool assignValue(const std::optional<T>& value) {
        const bool differs = converter().hasChanged(value_, value);
        value_ = value;
        return differs;
    }
    void flagValueAsChanged() { changeRegister_->setValue(true); }

    virtual std::function<std::optional<QString>(const std::optional<T>&)>
    generateValidatorFunction() {
        if (!questionModel().validators()) {
            return {};
        }
        return [this](const std::optional<T>& value) {
            return validatorFunction(converter().valueAsString(value));
        };
    }

    // A default or calculated value as the question's value; a kind may read it its own way.
    virtual std::optional<T> fromPresetValue(const Value& value) const {
        return fromStoreValue(value);
    }

    PropertyValueConverter<T>& converter() const { return valueRegister_->converter(); }
    ValueRegister<T>& valueRegister() const { return *valueRegister_; }
    std::optional<T> fromStoreValue(const Value& value) const {
        return value.isNull() ? std::nullopt : converter().from(value);
    }
    Value valueAsStoreValue() const { return value_ ? converter().toValue(*value_) : Value(); }
    const QuestionProperty& questionModel() { return model<QuestionProperty>(); }

    std::optional<T> value_;

private:
    // The form field this state puts around the content; a kind's own control may be a
    // registry form field too.
    static RegistryFormField<T>* outerField(QWidget* widget) {
        auto* field = dynamic_cast<RegistryFormField<T>*>(widget);
        return field && typeid(*field) == typeid(RegistryFormField<T>) ? field : nullptr;
    }

    void onRequiredIfChanged(const ValueChangeEvent& event) {
        const bool* required = event.value.asBool();
        if (!required || !*required) {
            errorRegister_->removeValue();
        }
    }

    std::unique_ptr<ValueRegister<T>> valueRegister_;
    std::unique_ptr<PropertyRegister<bool>> changeRegister_;
    std::unique_ptr<PropertyRegister<QString>> errorRegister_;
    std::unique_ptr<FormCompletedListener> formCompleted_;
    AutovalidateMode autovalidateMode_ = AutovalidateMode::disabled;
};

}  // namespace quillmere
