#pragma once

#include <memory>

#include "quillmere/src/form_widgets/form_field_widget.h"
#include "quillmere/src/registry/property_register.h"
#include "quillmere/src/registry/value_register.h"

namespace quillmere {

// The form field a question puts around its content, bound to the question's field in the
// store: a change of the field's key made by others becomes the field's value as if the user
// had changed it (so a self-validating field checks it), and the field's error text is then
// written under "<fullId>~!error".
template <typename T>
class RegistryFormField : public FormFieldWidget {
public:
    using ValueCheck = std::function<std::optional<QString>(const std::optional<T>&)>;

    RegistryFormField(RegistryField field, FormContainer* container, QWidget* parent)
        : FormFieldWidget(container, parent),
          field_(field),
          valueRegister_(field),
          errorRegister_(field, QStringLiteral("error"), QString()) {
        valueRegister_.listenFor([this](const ValueChangeEvent& event) {
            didChange(valueRegister_.checkNullValue(event.value));
            errorRegister_.setValue(errorText());
        });
    }

    const RegistryField& registryField() const { return field_; }
    const std::optional<T>& value() const { return value_; }
    // The initial value, set without counting as a change.
    void setInitialValue(const std::optional<T>& value) { value_ = value; }
    // A change of the value as the user makes it.
    void didChange(const std::optional<T>& value) {
        value_ = value;
        afterValueChange();
    }
    // What a view gives again on every build: the value (not a change), the check, whether
    // the field takes part in validation and when it validates by itself.
    void setFieldInputs(const std::optional<T>& value, ValueCheck check, bool enabled,
                        AutovalidateMode mode) {
        setInitialValue(value);
        setValueCheck(std::move(check));
        setFieldEnabled(enabled);
        setAutovalidateMode(mode);
    }
    // The check of the field's value; none for no check.
    void setValueCheck(ValueCheck check) {
        if (!check) {
            setCheck({});
            return;
        }
        setCheck([this, check = std::move(check)] { return check(value_); });
    }

private:
    RegistryField field_;
    ValueRegister<T> valueRegister_;
    PropertyRegister<QString> errorRegister_;
    std::optional<T> value_;
};

}  // namespace quillmere
