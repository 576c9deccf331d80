#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "quillmere/src/models/property_entries/autovalidate_mode.h"

namespace quillmere {

class FormFieldWidget;

// The form that fields register with while they exist; it validates them together, in the
// order in which they stand in the widget tree. Its own automatic-validation mode, once not
// disabled, checks every field after any field's change; its change callback hears each change.
class FormContainer final : public QObject {
    Q_OBJECT

public:
    explicit FormContainer(QObject* parent = nullptr);

    void add(FormFieldWidget* field);
    void remove(FormFieldWidget* field);
    // The fields in tree order.
    std::vector<FormFieldWidget*> fields() const;
    // Validates every field (each shows its error); true when none has one.
    bool validate();

    void setAutovalidateMode(AutovalidateMode mode) { autovalidateMode_ = mode; }
    AutovalidateMode autovalidateMode() const { return autovalidateMode_; }
    void setOnChanged(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }
    // A field's value changed.
    void fieldDidChange();

private:
    std::vector<QPointer<FormFieldWidget>> fields_;
    AutovalidateMode autovalidateMode_ = AutovalidateMode::disabled;
    std::function<void()> onChanged_;
};

}  // namespace quillmere
