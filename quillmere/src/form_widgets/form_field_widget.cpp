/*
 * Runs a field's check and passes the outcome on. A new value goes through afterValueChange(),
 * which may call validate(); that stores the message through setErrorText(), which signals when it
 * differs. The container hears of the change last, after the field's own error is settled.
 */
#include "quillmere/src/form_widgets/form_field_widget.h"

#include <QVBoxLayout>

#include "quillmere/src/form_widgets/form_container.h"

namespace quillmere {

FormFieldWidget::FormFieldWidget(FormContainer* container, QWidget* parent)
    : QWidget(parent), container_(container), layout_(new QVBoxLayout(this)), content_(layout_) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    if (container_) {
        container_->add(this);
    }
}

FormFieldWidget::~FormFieldWidget() {
    // The QPointer is null when the container was destroyed first, so nothing is left to
    // unregister from.
    if (container_) {
        container_->remove(this);
    }
}

void FormFieldWidget::setContent(QWidget* content) {
    content_.set(content);
}

void FormFieldWidget::setFieldEnabled(bool enabled) {
    enabled_ = enabled;
}

bool FormFieldWidget::validate() {
    std::optional<QString> message;
    if (enabled_ && check_) {
        message = check_();
    }
    // An empty message counts as a pass, so errorText_ holds either no value or a non-empty text.
    if (message && message->isEmpty()) {
        message.reset();
    }
    setErrorText(message);
    return !message;
}

void FormFieldWidget::afterValueChange() {
    interacted_ = true;
    if (autovalidateMode_ == AutovalidateMode::always
        || (autovalidateMode_ == AutovalidateMode::onUserInteraction && interacted_)) {
        validate();
    }
    if (container_) {
        container_->fieldDidChange();
    }
}

void FormFieldWidget::setErrorText(std::optional<QString> errorText) {
    if (errorText == errorText_) {
        return;
    }
    errorText_ = std::move(errorText);
    emit errorTextChanged();
}

}  // namespace quillmere
