/*
 * Keeps a one-line field and a shared text controller in step. User edits run through the
 * formatters and on to the controller, then edited is emitted; controller changes come back
 * through showControllerText, which stops when the texts already match.
 */
#include "quillmere/src/custom_widgets/controlled_line_edit.h"

namespace quillmere {

ControlledLineEdit::ControlledLineEdit(QWidget* parent) : QLineEdit(parent) {
    // The decorator draws the field's border.
    setFrame(false);
    // textEdited is not emitted for setText, so text shown from the controller does not come back
    // as an edit.
    connect(this, &QLineEdit::textEdited, this, &ControlledLineEdit::onTextEdited);
}

void ControlledLineEdit::setController(std::shared_ptr<TextController> controller) {
    if (controller == controller_) {
        return;
    }
    if (controller_) {
        disconnect(controller_.get(), nullptr, this, nullptr);
    }
    controller_ = std::move(controller);
    if (!controller_) {
        return;
    }
    connect(controller_.get(), &TextController::changed, this,
            &ControlledLineEdit::showControllerText);
    showControllerText();
}

void ControlledLineEdit::onTextEdited(const QString& text) {
    QString formatted = text;
    for (const TextInputFormatter& formatter : formatters_) {
        // Each formatter gets the text before the edit and the result of the formatter before it,
        // so their order matters.
        formatted = formatter(lastText_, formatted);
    }
    if (formatted != text) {
        // The cursor is read first because setText moves it to the end.
        const int cursor = qMin(cursorPosition(), static_cast<int>(formatted.size()));
        setText(formatted);
        setCursorPosition(cursor);
    }
    lastText_ = formatted;
    if (controller_) {
        const int cursor = cursorPosition();
        controller_->setValue(formatted, {cursor, cursor}, {});
    }
    emit edited(formatted);
}

void ControlledLineEdit::showControllerText() {
    lastText_ = controller_->text();
    if (text() == controller_->text()) {
        return;
    }
    setText(controller_->text());
    const int end = controller_->selection().end;
    // A negative end means no position to restore, and the cursor stays at the end of the text.
    if (end >= 0) {
        setCursorPosition(end);
    }
}

}  // namespace quillmere
