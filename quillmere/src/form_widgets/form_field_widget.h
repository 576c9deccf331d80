#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "quillmere/src/mixins/widget_slot.h"
#include "quillmere/src/models/property_entries/autovalidate_mode.h"

namespace quillmere {

class FormContainer;

// A unit of the form's validation around a question's content: it holds the error text, the
// check, an enabled flag and an automatic-validation mode, and is registered with the form's
// container while it exists. Its content shows the error text.
class FormFieldWidget : public QWidget {
    Q_OBJECT

public:
    // Checks the field's current value: none when it passes, else the message.
    using Check = std::function<std::optional<QString>()>;

    FormFieldWidget(FormContainer* container, QWidget* parent);
    ~FormFieldWidget() override;

    void setContent(QWidget* content);
    QWidget* content() const { return content_.widget(); }
    void setCheck(Check check) { check_ = std::move(check); }
    bool hasCheck() const { return static_cast<bool>(check_); }
    // A disabled field takes no part in validation; its content decides what input it takes.
    void setFieldEnabled(bool enabled);
    bool isFieldEnabled() const { return enabled_; }
    void setAutovalidateMode(AutovalidateMode mode) { autovalidateMode_ = mode; }
    AutovalidateMode autovalidateMode() const { return autovalidateMode_; }
    const std::optional<QString>& errorText() const { return errorText_; }

    // Runs the check (a disabled field or one without a check passes) and keeps its message.
    bool validate();

signals:
    void errorTextChanged();

protected:
    // After a new value: validates when the mode says so.
    void afterValueChange();

private:
    void setErrorText(std::optional<QString> errorText);

    QPointer<FormContainer> container_;
    QVBoxLayout* layout_;
    WidgetSlot content_;
    Check check_;
    bool enabled_ = true;
    bool interacted_ = false;
    AutovalidateMode autovalidateMode_ = AutovalidateMode::disabled;
    std::optional<QString> errorText_;
};

}  // namespace quillmere
