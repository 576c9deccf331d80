/*
 * Shows either the signature placeholder or the signature image inside an input decorator, chosen
 * from the stored value at each build. Existing widgets are passed back in and reused when they
 * are of the right kind. Taps from both kinds of content lead to openSignaturePad, which hands the
 * pad the registry field.
 */
#include "quillmere/src/element_widgets/signature_question/signature_question_widget.h"

#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/custom_widgets/media/capture_signature_screen.h"
#include "quillmere/src/element_widgets/signature_question/signature_image_box.h"
#include "quillmere/src/element_widgets/signature_question/signature_placeholder.h"
#include "quillmere/src/reusable_widgets/action_bar.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace quillmere {

void SignatureQuestionWidget::setUp() {
    InputQuestionWidgetState::setUp();
    // With ClickFocus the widget accepts focus from the mouse but is not a stop in the Tab order.
    setFocusPolicy(Qt::ClickFocus);
}

// Looks in the form field first, then in the bare frame, and unwraps the decorator that
// buildInputQuestion puts around the content. Before anything is built the result is null, which
// qobject_cast passes through, so placeholder() and imageBox() are then null too.
QWidget* SignatureQuestionWidget::shownContent() const {
    QWidget* shown = formField() ? formField()->content() : (frame() ? frame()->field() : nullptr);
    auto* decorated = qobject_cast<InputDecorator*>(shown);
    return decorated ? decorated->input() : shown;
}

SignaturePlaceholder* SignatureQuestionWidget::placeholder() const {
    return qobject_cast<SignaturePlaceholder*>(shownContent());
}

SignatureImageBox* SignatureQuestionWidget::imageBox() const {
    return qobject_cast<SignatureImageBox*>(shownContent());
}

void SignatureQuestionWidget::openSignaturePad() {
    if (widgetIsReadonly()) {
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // With no page host found nothing opens, though the focus has already been taken.
    if (PageHost* host = PageHost::of(this)) {
        host->push(new CaptureSignatureScreen(registryField(), context().sharedTheme()));
    }
}

QWidget* SignatureQuestionWidget::buildInputQuestion(
    QWidget* current, RegistryFormField<std::shared_ptr<const FileItem>>* field) {
    auto* decorated = qobject_cast<InputDecorator*>(current);
    if (!decorated) {
        decorated = new InputDecorator(this);
    }
    // The present input is offered to the builder below: one of the same kind is reconfigured,
    // while one of the other kind fails the cast and is replaced, as when a first signature
    // arrives.
    QWidget* inner = decorated->input();
    // The value can be missing in two ways, an empty optional or a null pointer inside it; both
    // must be ruled out before the double dereference.
    decorated->setInput(!value_ || !*value_ ? buildPlaceholder(inner)
                                            : buildImage(inner, **value_));
    // Works on a copy, so decoration_ keeps its own padding and border. They are dropped here
    // because the placeholder draws its own dotted border.
    InputDecoration shown = decoration_.value_or(InputDecoration());
    shown.contentPadding = QMargins();
    shown.border = InputDecoration::Border::none;
    shown.errorText = field ? field->errorText() : std::nullopt;
    decorated->setDecoration(shown, context().theme());
    return decorated;
}

QWidget* SignatureQuestionWidget::buildPlaceholder(QWidget* current) {
    auto* placeholder = qobject_cast<SignaturePlaceholder*>(current);
    if (!placeholder) {
        placeholder = new SignaturePlaceholder();
        // Connected only on creation. Connecting on each build would make one tap call
        // openSignaturePad several times.
        connect(placeholder, &SignaturePlaceholder::tapped, this,
                &SignatureQuestionWidget::openSignaturePad);
    }
    placeholder->configure(context(), widgetIsReadonly(), errorText().has_value(),
                           questionModel().requiredIf());
    return placeholder;
}

QWidget* SignatureQuestionWidget::buildImage(QWidget* current, const FileItem& item) {
    auto* box = qobject_cast<SignatureImageBox*>(current);
    if (!box) {
        box = new SignatureImageBox();
        connect(box, &SignatureImageBox::tapped, this, &SignatureQuestionWidget::openSignaturePad);
    }
    const QColor shadow = context().theme().colorScheme.shadow;
    // An invalid theme shadow colour is replaced by black.
    box->configure(context(), item.path(), widgetIsReadonly(),
                   shadow.isValid() ? shadow : QColor(Qt::black));
    return box;
}

}  // namespace quillmere
