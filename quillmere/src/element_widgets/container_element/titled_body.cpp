/*
 * Keeps a title label and at most one body in a vertical layout. The label is created once and
 * hidden while its text is empty, so the body, appended later, always comes below it.
 */
#include "quillmere/src/element_widgets/container_element/titled_body.h"

namespace quillmere {

TitledBody::TitledBody(QWidget* parent)
    : QWidget(parent), layout_(new QVBoxLayout(this)), title_(new QLabel(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    title_->setVisible(false);
    layout_->addWidget(title_);
}

void TitledBody::setTitle(const QString& title, const TextStyle& style) {
    title_->setVisible(!title.isEmpty());
    if (title_->text() != title) {
        title_->setText(title);
    }
    title_->setFont(style.toFont(title_->font()));
    if (style.color) {
        QPalette ink = title_->palette();
        ink.setColor(QPalette::WindowText, *style.color);
        title_->setPalette(ink);
    }
}

void TitledBody::setBody(QWidget* body) {
    // This check must precede the delete: passing the current body again would otherwise destroy
    // the widget about to be shown. A null body just removes the old one, and the QPointer reads
    // null if the body was destroyed elsewhere.
    if (body == body_) {
        return;
    }
    delete body_.data();
    body_ = body;
    if (body_) {
        layout_->addWidget(body_);
        body_->show();
    }
}

void TitledBody::setBottomGap(int gap) {
    QMargins margins = layout_->contentsMargins();
    if (margins.bottom() != gap) {
        margins.setBottom(gap);
        layout_->setContentsMargins(margins);
    }
}

}  // namespace quillmere
