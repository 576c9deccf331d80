#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

namespace quillmere {

class FormFieldWidget;

// The form that fields register with while they exist; it validates them together, in the
// order in which they stand in the widget tree.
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

private:
    std::vector<QPointer<FormFieldWidget>> fields_;
};

}  // namespace quillmere
