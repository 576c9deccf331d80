#pragma once

#include <QLabel>
#include <QVBoxLayout>

#include "quillmere/src/custom_widgets/field_error_line.h"
#include "quillmere/src/custom_widgets/option_choice_control.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/layout_group/layout_group_level.h"
#include "quillmere/src/enums/option_display_type.h"
#include "quillmere/src/form_widgets/registry_form_field.h"

namespace quillmere {

// The shared frame of the two option form fields: the choice control of the display type
// and, below it while the field has an error text, that text; both on the shade of the
// enclosing layout group. The field follows the store as a registry form field does; the
// question's view gives it its inputs again on every build.
template <typename T>
class OptionFormField : public RegistryFormField<T> {
public:
    using ValueCheck = typename RegistryFormField<T>::ValueCheck;

    struct Inputs {
        AutovalidateMode autovalidateMode = AutovalidateMode::disabled;
        QString caption;
        OptionDisplayType displayType = OptionDisplayType::horizontalradiobuttons;
        bool enabled = true;
        std::optional<T> value;
        OptionItems options;
        ValueCheck validator;
    };

    OptionFormField(RegistryField field, FormContainer* container, QWidget* parent)
        : RegistryFormField<T>(std::move(field), container, parent),
          panel_(new QWidget()),
          column_(new QVBoxLayout(panel_)),
          error_(new QLabel(panel_)) {
        column_->setContentsMargins(0, 0, 0, 0);
        column_->setSpacing(0);
        column_->addWidget(error_);
        FieldErrorLine::prepare(*error_);
        panel_->setAutoFillBackground(true);
        this->setContent(panel_);
        QObject::connect(this, &FormFieldWidget::errorTextChanged, this, [this] {
            showErrorText();
            buildControl();
        });
    }

    OptionChoiceControl* control() const { return control_; }
    QLabel* errorLine() const { return error_; }

    // Every build of the question.
    void configure(Inputs inputs, const ElementContext& context) {
        this->setFieldInputs(inputs.value, inputs.validator, inputs.enabled,
                             inputs.autovalidateMode);
        context_ = context;
        inputs_ = std::move(inputs);
        QPalette shade = panel_->palette();
        shade.setColor(QPalette::Window, LayoutGroupLevel::fieldShade(context));
        panel_->setPalette(shade);
        showErrorText();
        buildControl();
    }

protected:
    // The control for the display type: a new one when the one shown is of another kind.
    virtual OptionChoiceControl* controlFor(OptionDisplayType displayType,
                                            OptionChoiceControl* current) = 0;
    // Value and handlers of the control.
    virtual void prepareControl(OptionChoiceControl& control) = 0;

    const Inputs& inputs() const { return inputs_; }

private:
    void buildControl() {
        if (!context_) {
            return;
        }
        OptionChoiceControl* shown = controlFor(inputs_.displayType, control_);
        if (shown != control_) {
            delete control_;
            control_ = shown;
            column_->insertWidget(0, shown);
        }
        prepareControl(*control_);
        control_->setInputs({.options = inputs_.options,
                             .caption = inputs_.caption,
                             .enabled = inputs_.enabled,
                             .showsError = this->errorText().has_value()},
                            *context_);
        control_->build();
    }

    void showErrorText() {
        if (context_) {
            FieldErrorLine::show(*error_, this->errorText(), *context_);
        }
    }

    QWidget* panel_;
    QVBoxLayout* column_;
    QLabel* error_;
    OptionChoiceControl* control_ = nullptr;
    std::optional<ElementContext> context_;
    Inputs inputs_;
};

}  // namespace quillmere
