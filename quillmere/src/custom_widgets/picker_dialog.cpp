/*
 * Lets a coroutine wait for a dialog through its finished signal and ties the dialog's lifetime to
 * that wait. Closing by hand and deletion while open both emit finished, so the waiter resumes
 * either way.
 */
#include "quillmere/src/custom_widgets/picker_dialog.h"

#include <QBoxLayout>
#include <QCoroSignal>
#include <QPointer>
#include <QPushButton>

namespace quillmere {

PickerDialog::~PickerDialog() {
    // Set before the signal, because the waiter may resume inside emit, while its guard still
    // points here; the flag keeps it from calling deleteLater on a dialog already being destroyed.
    destroying_ = true;
    if (isVisible()) {
        emit finished(QDialog::Rejected);
    }
}

QHBoxLayout* PickerDialog::addActionRow(QBoxLayout* column, QWidget* leading) {
    auto* row = new QHBoxLayout();
    if (leading) {
        row->addWidget(leading);
    }
    row->addStretch(1);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    cancelButton_->setFlat(true);
    okButton_->setFlat(true);
    row->addWidget(cancelButton_);
    row->addWidget(okButton_);
    column->addLayout(row);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

QCoro::Task<bool> PickerDialog::openAndWait(PickerDialog* dialog) {
    const QPointer<PickerDialog> guard(dialog);
    dialog->open();
    const int result = co_await qCoro(dialog, &QDialog::finished);
    if (guard && !guard->destroying_) {
        guard->deleteLater();
    }
    co_return result == QDialog::Accepted;
}

}  // namespace quillmere
