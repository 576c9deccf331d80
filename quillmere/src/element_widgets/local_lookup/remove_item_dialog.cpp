/*
 * Builds a confirmation dialog and maps its buttons to the dialog result. open shows it and
 * returns at once, so the answer comes later through finished: Accepted for Remove, Rejected for
 * Cancel. The dialog does not delete itself on closing; whoever opened it must do so after reading
 * the result.
 */
#include "quillmere/src/element_widgets/local_lookup/remove_item_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "quillmere/src/reusable_widgets/dialog_title_label.h"

namespace quillmere {

RemoveItemDialog* RemoveItemDialog::open(const QString& entryName, QWidget* over) {
    auto* dialog = new RemoveItemDialog(entryName, over);
    // The qualified name is needed because the static open hides QDialog's own, which shows the
    // dialog window-modal without blocking.
    dialog->QDialog::open();
    return dialog;
}

// The parent is the top-level window, not the widget passed in, so the dialog can outlive that
// widget.
RemoveItemDialog::RemoveItemDialog(const QString& entryName, QWidget* over)
    : QDialog(over ? over->window() : nullptr),
      title_(new DialogTitleLabel(QStringLiteral("Remove item"))),
      text_(new QLabel(QStringLiteral("Are you sure you want to remove ") + entryName
                       + QStringLiteral(" from the list?"))),
      cancel_(new QPushButton(QStringLiteral("Cancel"))),
      remove_(new QPushButton(QStringLiteral("Remove"))) {
    setWindowTitle(title_->text());
    setMinimumWidth(300);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(16);
    // Keeps markup characters in an entry's name literal.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    column->addWidget(title_);
    column->addWidget(text_);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    for (QPushButton* button : {cancel_, remove_}) {
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(
            QStringLiteral("QPushButton { color: #7827FF; font-weight: 600; padding: 8px 12px; "
                           "border: none; }"));
        buttons->addWidget(button);
    }
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one of them unasked.
    remove_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    column->addLayout(buttons);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(remove_, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace quillmere
