/*
 * Stacks a sign, a message, a rule and a button in one column, each filling the width, and wires
 * the button to accept. Closing deletes the dialog, so it has to live on the heap, and the pointer
 * that show returns is good only until then.
 */
#include "quillmere/src/custom_widgets/message_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "quillmere/src/reusable_widgets/material_icons.h"

namespace quillmere {

MessageDialog::MessageDialog(const QString& text, QWidget* parent)
    : PickerDialog(parent),
      icon_(new QLabel(MaterialIcons::kWarningAmber, this)),
      message_(new QLabel(text, this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    auto* column = new QVBoxLayout(this);
    // No side margins here, so that the rule and the button reach both edges; the message brings
    // its own.
    column->setContentsMargins(0, 24, 0, 0);
    column->setSpacing(16);
    icon_->setFont(MaterialIcons::font(64));
    icon_->setAlignment(Qt::AlignCenter);
    QPalette amber = icon_->palette();
    // A label draws its text, here the icon's glyph, in the WindowText colour.
    amber.setColor(QPalette::WindowText, kWarningAmber);
    icon_->setPalette(amber);
    column->addWidget(icon_);
    // Markup in the text is shown as typed instead of being interpreted.
    message_->setTextFormat(Qt::PlainText);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setContentsMargins(24, 0, 24, 0);
    QFont bold = message_->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    message_->setFont(bold);
    column->addWidget(message_);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background: #CCD3E2; border: none;"));
    column->addWidget(rule);
    ok_->setFlat(true);
    ok_->setMinimumHeight(48);
    ok_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(ok_);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumWidth(300);
}

MessageDialog* MessageDialog::show(const QString& text, QWidget* parent) {
    auto* dialog = new MessageDialog(text, parent);
    dialog->open();
    return dialog;
}

}  // namespace quillmere
