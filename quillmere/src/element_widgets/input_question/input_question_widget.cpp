/*
 * Builds the one-line field inside an input decorator and refreshes both from the model on each
 * build, keeping the existing widgets where it can. The edited signal passes the parsed text to
 * the form field, while the base class listens to the controller and updates the store. The
 * accessors find the widgets again through the form field's content, so they return null when
 * there is none.
 */
#include "quillmere/src/element_widgets/input_question/input_question_widget.h"

#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/element_widgets/no_ui_panel.h"
#include "quillmere/src/global/display_device_manager.h"

namespace quillmere {

namespace {

const QColor kGreen500(0x4C, 0xAF, 0x50);
const QColor kHintTabletPortrait(0x3B, 0x46, 0x60);

}  // namespace

// Replaces the base version, so on this path neither the value nor the decoration is initialised.
QWidget* InputQuestionWidget::buildQuestion(QWidget* current) {
    return NoUiPanel::showing(current, this, fullId(), properties().toJson());
}

QWidget* InputQuestionWidget::buildInputQuestion(QWidget* current,
                                                 RegistryFormField<QString>* field) {
    // The editor and its connection are made only with a new decorator; connecting on each build
    // would report one edit several times.
    auto* decorated = qobject_cast<InputDecorator*>(current);
    if (!decorated) {
        decorated = new InputDecorator(this);
        auto* edit = new ControlledLineEdit();
        decorated->setInput(edit);
        connect(edit, &ControlledLineEdit::edited, this, [this](const QString& text) {
            // Looked up at the time of the edit rather than captured, so no pointer to an earlier
            // field is kept.
            if (RegistryFormField<QString>* shownField = formField()) {
                shownField->didChange(converter().parseValue(text));
            }
        });
    }
    // The unchecked cast relies on the decorator having been filled by the branch above.
    auto* edit = static_cast<ControlledLineEdit*>(decorated->input());
    const InputQuestionProperty& model = inputModel();
    edit->setController(model.controller());
    // Passing an empty list when the model has none clears the formatters of an earlier model.
    edit->setFormatters(model.inputFormatters().value_or(TextInputFormatters()));
    edit->setPlaceholderText(model.placeholder().value_or(QString()));
    edit->setReadOnly(widgetIsReadonly());
    styleHint(*edit);
    // A null suffix stays null through the cast, which makes buildClearFieldIcon create the button
    // and connect it once.
    decorated->setSuffix(buildClearFieldIcon(qobject_cast<QToolButton*>(decorated->suffix())));

    // A copy, so the current error text is shown without being written into decoration_.
    InputDecoration shown = decoration_.value_or(InputDecoration());
    shown.errorText = field ? field->errorText() : std::nullopt;
    decorated->setDecoration(shown, context().theme());
    return decorated;
}

ControlledLineEdit* InputQuestionWidget::lineEdit() const {
    InputDecorator* decorated = decorator();
    return decorated ? static_cast<ControlledLineEdit*>(decorated->input()) : nullptr;
}

QToolButton* InputQuestionWidget::clearButton() const {
    InputDecorator* decorated = decorator();
    return decorated ? qobject_cast<QToolButton*>(decorated->suffix()) : nullptr;
}

InputDecorator* InputQuestionWidget::decorator() const {
    RegistryFormField<QString>* field = formField();
    return field ? qobject_cast<InputDecorator*>(field->content()) : nullptr;
}

void InputQuestionWidget::styleHint(ControlledLineEdit& edit) {
    const bool tabletPortrait = DisplayDeviceManager::isTabletPortrait(context());
    const TextStyle style = captionStyle();
    edit.setFont(style.toFont(edit.font()));
    // Only two roles are changed on a copy of the palette; the others keep their colours.
    QPalette palette = edit.palette();
    palette.setColor(QPalette::PlaceholderText, tabletPortrait ? kHintTabletPortrait : kGreen500);
    palette.setColor(QPalette::Text, context().theme().colorScheme.onSurface);
    edit.setPalette(palette);
}

}  // namespace quillmere
