/*
 * Keeps a multi-line field and a shared text controller in step and sizes the field to its text.
 * User edits pass the formatters, reach the controller and are then announced with edited. Text
 * set by the code goes through showText, whose flag keeps onTextChanged from taking it for an
 * edit. Separately, each change of the document's size or of maxLines asks the parent layout to
 * read the size hints again.
 */
#include "quillmere/src/custom_widgets/controlled_text_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>

namespace quillmere {

ControlledTextEdit::ControlledTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    // The decorator draws the field's border.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // With a fixed vertical policy the height is the one sizeHint gives, so updateGeometry is what
    // makes the field grow or shrink.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    document()->setDocumentMargin(0);
    connect(this, &QPlainTextEdit::textChanged, this, &ControlledTextEdit::onTextChanged);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { updateGeometry(); });
}

void ControlledTextEdit::setController(std::shared_ptr<TextController> controller) {
    if (controller == controller_) {
        return;
    }
    if (controller_) {
        // Cuts only the old controller's links to this field; other listeners of a shared
        // controller keep theirs.
        disconnect(controller_.get(), nullptr, this, nullptr);
    }
    controller_ = std::move(controller);
    if (!controller_) {
        return;
    }
    connect(controller_.get(), &TextController::changed, this,
            &ControlledTextEdit::showControllerText);
    showControllerText();
}

void ControlledTextEdit::setMaxLines(int maxLines) {
    if (maxLines == maxLines_) {
        return;
    }
    maxLines_ = maxLines;
    updateGeometry();
}

int ControlledTextEdit::shownLines() const {
    // The plain-text layout counts its size in lines, wrapped ones included.
    const int lines = qMax(1, qRound(document()->documentLayout()->documentSize().height()));
    // Zero or less means no limit. With maxLines 4, seven lines of text give 4 and an empty field
    // gives 1.
    return maxLines_ > 0 ? qMin(lines, maxLines_) : lines;
}

QSize ControlledTextEdit::sizeHint() const {
    return {QPlainTextEdit::sizeHint().width(), heightForLines(shownLines())};
}

QSize ControlledTextEdit::minimumSizeHint() const {
    return {QPlainTextEdit::minimumSizeHint().width(), heightForLines(shownLines())};
}

int ControlledTextEdit::heightForLines(int lines) const {
    const QMargins margins = contentsMargins();
    // Three lines at a spacing of 16, with no margins, give 3 * 16 + 2 = 50.
    return lines * fontMetrics().lineSpacing() + margins.top() + margins.bottom()
           + 2 * qRound(document()->documentMargin()) + 2;
}

void ControlledTextEdit::onTextChanged() {
    // textChanged also fires for setPlainText, unlike textEdited of a line edit, so changes made
    // by showText must be dropped here.
    if (showingText_) {
        return;
    }
    const QString text = toPlainText();
    QString formatted = text;
    for (const TextInputFormatter& formatter : formatters_) {
        formatted = formatter(lastText_, formatted);
    }
    if (formatted != text) {
        // The cursor argument is worked out before showText replaces the text, and is cut to the
        // length of a shortened result.
        showText(formatted, qMin(textCursor().position(), static_cast<int>(formatted.size())));
    }
    lastText_ = formatted;
    if (controller_) {
        const int cursor = textCursor().position();
        controller_->setValue(formatted, {cursor, cursor}, {});
    }
    emit edited(formatted);
}

void ControlledTextEdit::showControllerText() {
    // Updated even when the texts match, so the next edit is compared with the controller's
    // current text.
    lastText_ = controller_->text();
    if (toPlainText() == controller_->text()) {
        return;
    }
    const int end = controller_->selection().end;
    showText(controller_->text(), end >= 0 ? end : static_cast<int>(controller_->text().size()));
}

void ControlledTextEdit::showText(const QString& text, int cursor) {
    showingText_ = true;
    // Replaces the whole document, which also clears the undo history and resets the cursor; the
    // cursor is therefore set again below.
    setPlainText(text);
    QTextCursor moved = textCursor();
    // The position may come from a controller's selection, so it is held between 0 and the text's
    // length.
    moved.setPosition(qBound(0, cursor, static_cast<int>(text.size())));
    setTextCursor(moved);
    showingText_ = false;
}

}  // namespace quillmere
