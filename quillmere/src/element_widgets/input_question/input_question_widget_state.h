#pragma once

#include <QToolButton>

#include "quillmere/src/custom_widgets/input_decoration.h"
#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/element_widgets/question/question_widget_state.h"
#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/global/text_style_manager.h"
#include "quillmere/src/reusable_widgets/material_icons.h"

namespace quillmere {

// Questions with an input control. With a text controller in the model (text fields), each
// build reconciles the stored and the typed value: a stored or typed answer survives a model
// made afresh from the default value, while a new calculated value replaces the answer. Edits
// reach the store through the controller, whose changes this question hears once per
// controller.
template <typename T>
class InputQuestionWidgetState : public QuestionWidgetState<T> {
public:
    using QuestionWidgetState<T>::QuestionWidgetState;

    const std::optional<InputDecoration>& decoration() const { return decoration_; }
    bool stillShowClearIcon() {
        return inputModel().showClearIcon() && !this->widgetIsReadonly() && this->value_;
    }
    // Clearing tells every listener of the key, this question included, then removes the key.
    void clearField() { this->valueRegister().clearValue(); }

    // The path of every user edit; stores only a real change.
    void applyInternalChange(const std::optional<T>& value, bool callSetState = true) {
        if (!this->converter().hasChanged(this->value_, value)) {
            return;
        }
        this->flagValueAsChanged();
        this->value_ = value;
        this->valueRegister().setValue(value);
        if (callSetState) {
            this->requestRefresh();
        }
    }

protected:
    void setUp() override {
        QuestionWidgetState<T>::setUp();
        if (const std::optional<ValueMap>& declared = inputModel().decoration()) {
            decoration_ = InputDecoration::fromJson(*declared);
        }
    }

    // The content inside the form field: value and decoration first.
    QWidget* formFieldBuilder(QWidget* current, RegistryFormField<T>& field) override {
        initialiseValue();
        initialiseInputDecoration(&field);
        return buildInputQuestion(current, &field);
    }
    QWidget* buildQuestion(QWidget* current) override {
        initialiseValue();
        initialiseInputDecoration(nullptr);
        return buildInputQuestion(current, nullptr);
    }
    // The kind's input control; field is null without a form field.
    virtual QWidget* buildInputQuestion(QWidget* current, RegistryFormField<T>* field) = 0;

    void onValueChanged(const ValueChangeEvent& event) override {
        QuestionWidgetState<T>::onValueChanged(event);
        updateControllerValue(this->value_);
    }

    void initialiseValue() {
        const std::shared_ptr<TextController>& controller = inputModel().controller();
        if (!controller) {
            this->assignInitialValue();
            this->valueRegister().setValue(this->value_);
            return;
        }
        addControllerListener(controller.get());
        const std::optional<T> stored = this->valueRegister().getValue();
        const std::optional<T> typed = this->converter().parseValue(controller->text());
        if (!this->converter().hasChanged(stored, typed)) {
            return;
        }
        const Value typedValue = typed ? this->converter().toValue(*typed) : Value();
        if (this->isValueFlaggedAsChanged() && !inputModel().isCalculatedValue(typedValue)) {
            updateControllerValue(stored);
        } else {
            applyInternalChange(typed, false);
        }
    }

    void updateControllerValue(const std::optional<T>& value) {
        const std::shared_ptr<TextController>& controller = inputModel().controller();
        if (!controller) {
            return;
        }
        const QString text = this->converter().valueAsString(value);
        const int end = static_cast<int>(text.size());
        controller->setValue(text, {end, end}, {0, end});
    }

    void initialiseInputDecoration(RegistryFormField<T>* field) {
        const InputQuestionProperty& model = inputModel();
        if (model.addLabel()) {
            return;
        }
        InputDecoration decoration = decoration_.value_or(InputDecoration());
        decoration.labelText = model.placeholder();
        decoration.hintText = model.placeholder();
        decoration.errorText = field ? field->errorText() : std::nullopt;
        decoration.labelNeverFloats = true;
        const TextStyle style = TextStyleManager::getTextStyle(
            this->context(), FormEngineTextTheme::BodyRegularL(),
            FormEngineTextTheme::BodyRegularXXL(), QColor(0x89, 0x90, 0xA1));
        decoration.hintStyle = style;
        decoration.labelStyle = style;
        decoration_ = decoration;
    }

    // The clear cross of the Material icon font at the form-field icon size; shown while
    // stillShowClearIcon.
    QToolButton* buildClearFieldIcon(QToolButton* current) {
        QToolButton* button = current;
        if (!button) {
            button = new QToolButton(this);
            button->setAutoRaise(true);
            button->setCursor(Qt::PointingHandCursor);
            button->setFocusPolicy(Qt::NoFocus);
            button->setText(MaterialIcons::kClear);
            button->setToolTip(QStringLiteral("Clear"));
            QObject::connect(button, &QToolButton::clicked, this, [this] { clearField(); });
        }
        const int size = qRound(IconManager::getFormFieldIconSize(this->context()));
        button->setFont(MaterialIcons::font(size * 3 / 4));
        button->setFixedSize(size, size);
        button->setVisible(stillShowClearIcon());
        return button;
    }

    const InputQuestionProperty& inputModel() {
        return this->template model<InputQuestionProperty>();
    }

    std::optional<InputDecoration> decoration_;

private:
    void addControllerListener(TextController* controller) {
        QObject::connect(controller, &TextController::changed, this,
                         &InputQuestionWidgetState::onControllerChanged, Qt::UniqueConnection);
    }
    void onControllerChanged() {
        auto* controller = qobject_cast<TextController*>(this->sender());
        if (!controller || this->id().isEmpty()) {
            return;
        }
        applyInternalChange(this->converter().parseValue(controller->text()));
    }
};

}  // namespace quillmere
