#pragma once

#include <QPointer>

#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/custom_widgets/controlled_text_edit.h"
#include "quillmere/src/custom_widgets/counted_field.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/custom_widgets/input_formatters.h"
#include "quillmere/src/custom_widgets/tap_outside_unfocus.h"
#include "quillmere/src/element_widgets/input_question/input_question_widget_state.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

// Questions answered by typing into a text field that is itself the form field: a one-line
// field, or a plain-text field of several lines that grows with its text, in the input
// decoration, with a clear button and, when the kind limits the length, a counter over the top
// edge. Read-only (the form completed or readonlyIf), the field is disabled. Each edit by the
// user reaches the store, then the field's check when it checks itself, then the kind's
// onChanged while the field is editable. A press outside the field takes its focus.
template <typename T>
class TextFieldQuestionState : public InputQuestionWidgetState<T> {
public:
    using InputQuestionWidgetState<T>::InputQuestionWidgetState;

    CountedField* countedField() const {
        RegistryFormField<T>* field = this->formField();
        return field ? qobject_cast<CountedField*>(field->content()) : nullptr;
    }
    InputDecorator* decorator() const {
        CountedField* counted = countedField();
        return counted ? qobject_cast<InputDecorator*>(counted->field()) : nullptr;
    }
    // The one-line field, or null when the field has several lines.
    ControlledLineEdit* lineEdit() const {
        InputDecorator* decorated = decorator();
        return decorated ? qobject_cast<ControlledLineEdit*>(decorated->input()) : nullptr;
    }
    // The field of several lines, or null when it has one.
    ControlledTextEdit* textEdit() const {
        InputDecorator* decorated = decorator();
        return decorated ? qobject_cast<ControlledTextEdit*>(decorated->input()) : nullptr;
    }
    QWidget* editor() const {
        InputDecorator* decorated = decorator();
        return decorated ? decorated->input() : nullptr;
    }
    QToolButton* clearButton() const {
        InputDecorator* decorated = decorator();
        return decorated ? qobject_cast<QToolButton*>(decorated->suffix()) : nullptr;
    }

protected:
    // The kind's limits and callback.
    virtual std::optional<int> maxLength() { return std::nullopt; }
    // 1: one line; 0: grows without limit; else the most lines shown.
    virtual int shownRows() { return 1; }
    virtual std::function<void(const QString&)> onChangedCallback() = 0;

    QWidget* buildQuestion(QWidget* current) final {
        RegistryFormField<T>* field = this->prepareFormField(current);
        field->setContent(this->formFieldBuilder(field->content(), *field));
        return field;
    }

    QWidget* buildInputQuestion(QWidget* current, RegistryFormField<T>* field) final {
        auto* counted = qobject_cast<CountedField*>(current);
        if (!counted) {
            counted = new CountedField(this);
            counted->setField(new InputDecorator(counted));
        }
        auto* decorated = static_cast<InputDecorator*>(counted->field());
        const bool readonly = this->widgetIsReadonly();
        QWidget* input = buildEditor(decorated->input());
        decorated->setInput(input);
        input->setEnabled(!readonly);
        decorated->setSuffix(
            this->buildClearFieldIcon(qobject_cast<QToolButton*>(decorated->suffix())));
        InputDecoration shown = adjustedDecoration(readonly);
        shown.errorText = field ? field->errorText() : std::nullopt;
        decorated->setDecoration(shown, this->context().theme());
        buildCounter(*counted);
        return counted;
    }

    // A read-only question takes the theme's shadow as its fill, an editable one none; the
    // insets follow the device class.
    InputDecoration adjustedDecoration(bool readonly) {
        if (!this->decoration_) {
            return InputDecoration();
        }
        InputDecoration adjusted = *this->decoration_;
        const bool tabletPortrait = DisplayDeviceManager::isTabletPortrait(this->context());
        adjusted.contentPadding =
            tabletPortrait ? QMargins(16, 14, 16, 14) : QMargins(12, 8, 12, 8);
        adjusted.filled = true;
        const QColor shadow = this->context().theme().colorScheme.shadow;
        adjusted.fillColor =
            readonly ? (shadow.isValid() ? shadow : QColor(Qt::black)) : QColor(Qt::transparent);
        return adjusted;
    }

private:
    QWidget* buildEditor(QWidget* current) {
        const int rows = shownRows();
        QWidget* editor = current;
        if (rows == 1) {
            auto* line = qobject_cast<ControlledLineEdit*>(current);
            if (!line) {
                line = new ControlledLineEdit();
                connectEdits(line, &ControlledLineEdit::edited);
                editor = line;
            }
            line->setController(this->inputModel().controller());
            line->setFormatters(editorFormatters());
            line->setPlaceholderText(this->inputModel().placeholder().value_or(QString()));
        } else {
            auto* lines = qobject_cast<ControlledTextEdit*>(current);
            if (!lines) {
                lines = new ControlledTextEdit();
                connectEdits(lines, &ControlledTextEdit::edited);
                editor = lines;
            }
            lines->setMaxLines(rows);
            lines->setController(this->inputModel().controller());
            lines->setFormatters(editorFormatters());
            lines->setPlaceholderText(this->inputModel().placeholder().value_or(QString()));
        }
        styleEditor(*editor);
        return editor;
    }

    template <typename Editor>
    void connectEdits(Editor* editor, void (Editor::*edited)(const QString&)) {
        TapOutsideUnfocus::watch(*editor);
        QObject::connect(editor, edited, this, [this](const QString& text) { onUserEdit(text); });
    }

    void onUserEdit(const QString& text) {
        if (RegistryFormField<T>* field = this->formField()) {
            field->didChange(this->converter().parseValue(text));
        }
        if (CountedField* counted = countedField()) {
            buildCounter(*counted);
        }
        if (this->widgetIsReadonly()) {
            return;
        }
        if (const std::function<void(const QString&)> callback = onChangedCallback()) {
            callback(text);
        }
    }

    TextInputFormatters editorFormatters() {
        TextInputFormatters formatters =
            this->inputModel().inputFormatters().value_or(TextInputFormatters());
        if (const std::optional<int> most = maxLength()) {
            formatters.push_back(InputFormatters::lengthLimiting(*most));
        }
        return formatters;
    }

    void styleEditor(QWidget& editor) {
        const EngineTheme& theme = this->context().theme();
        const TextStyle style =
            TextStyleManager::getTextStyle(this->context(), FormEngineTextTheme::BodyRegularL(),
                                           FormEngineTextTheme::BodyRegularXXL());
        editor.setFont(style.toFont(editor.font()));
        QPalette palette = editor.palette();
        palette.setColor(QPalette::Text, theme.colorScheme.onSurface);
        palette.setColor(QPalette::PlaceholderText, theme.colorScheme.hint);
        // The decoration's fill shows through, read-only (disabled) or not.
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Window, Qt::transparent);
        editor.setPalette(palette);
    }

    void buildCounter(CountedField& counted) {
        const std::optional<int> most = maxLength();
        const std::shared_ptr<TextController>& controller = this->inputModel().controller();
        const int typed = controller ? static_cast<int>(controller->text().size()) : 0;
        counted.setCount(typed, most);
        if (most) {
            const EngineTheme& theme = this->context().theme();
            counted.setCounterLook(theme.textTheme.bodyMedium, theme.colorScheme.surface);
        }
    }
};

}  // namespace quillmere
