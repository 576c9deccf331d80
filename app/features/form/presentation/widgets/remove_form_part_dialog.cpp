/*
 * Builds a modal question with two buttons and runs the deletion behind it. A press on the remove
 * button locks both buttons and starts a detached task, which awaits the form actions and then
 * accepts the dialog. The dialog can be closed and destroyed while that task still waits, so the
 * task works on its own copies and a guarded pointer instead of on members.
 */
#include "remove_form_part_dialog.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/dialogs/modal_button_style.h"
#include "features/form/presentation/cubit/form_action_cubit.h"

namespace tarnwell {

namespace {

constexpr int kRemovePartDialogPadding = 24;
constexpr int kRemovePartDialogWidth = 320;
const QColor kRemovePartCancelBackground(0xF5, 0xF5, 0xF5);
const QColor kRemovePartAccent(0x78, 0x27, 0xFF);

void styleRemovePartCancel(QPushButton* button) {
    button->setCursor(Qt::PointingHandCursor);
    ModalButtonStyle::filled(button, kRemovePartCancelBackground);
    // filled has to run first, since this edits the style sheet it left. The text colour changes
    // only where that sheet holds exactly "color: white", which becomes "color: #7827ff".
    button->setStyleSheet(button->styleSheet().replace(
        QStringLiteral("color: white"), QStringLiteral("color: %1").arg(kRemovePartAccent.name())));
}

}  // namespace

// The buttons start without a parent; adding their row to the dialog's own layout hands them to
// the dialog, which then deletes them.
RemoveFormPartDialog::RemoveFormPartDialog(std::shared_ptr<FormActionCubit> formActions, Part part,
                                           QWidget* parent)
    : QDialog(parent),
      formActions_(std::move(formActions)),
      part_(part),
      cancel_(new QPushButton(kCancel)),
      remove_(new QPushButton(kRemove)) {
    // Closing destroys the dialog, so it has to be created with new and not used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(kTitle);
    setObjectName(QStringLiteral("RemoveFormPartDialog"));
    // The selector matches the object name set above, so the white rounded background stays off
    // the child widgets; the two names must change together.
    setStyleSheet(
        QStringLiteral("QDialog#RemoveFormPartDialog { background-color: white; "
                       "border-radius: 16px; }"));
    setFixedWidth(kRemovePartDialogWidth);

    auto* title = new QLabel(kTitle);
    title->setObjectName(QStringLiteral("removeFormPartTitle"));
    title->setTextFormat(Qt::PlainText);
    applyTextStyle(title, FigmaTextTheme::HeadlineS());
    auto* question = new QLabel(kQuestion);
    question->setObjectName(QStringLiteral("removeFormPartQuestion"));
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    applyTextStyle(question, FigmaTextTheme::BodyRegularL());

    cancel_->setObjectName(kCancel);
    remove_->setObjectName(kRemove);
    styleRemovePartCancel(cancel_);
    remove_->setCursor(Qt::PointingHandCursor);
    ModalButtonStyle::filled(remove_, kRemovePartAccent);

    auto* actions = new QHBoxLayout;
    actions->addWidget(cancel_);
    actions->addStretch(1);
    actions->addWidget(remove_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kRemovePartDialogPadding, kRemovePartDialogPadding,
                               kRemovePartDialogPadding, kRemovePartDialogPadding);
    layout->setSpacing(16);
    layout->addWidget(title);
    layout->addWidget(question);
    layout->addLayout(actions);

    connect(cancel_, &QPushButton::clicked, this, &RemoveFormPartDialog::cancel);
    connect(remove_, &QPushButton::clicked, this, &RemoveFormPartDialog::remove);
}

void RemoveFormPartDialog::cancel() {
    if (QWidget* editing = QApplication::focusWidget()) {
        editing->clearFocus();
    }
    reject();
}

void RemoveFormPartDialog::remove() {
    // Without form actions a press does nothing and the dialog stays open.
    if (removing_ || !formActions_) {
        return;
    }
    removing_ = true;
    cancel_->setEnabled(false);
    remove_->setEnabled(false);
    runDetached(removeThenClose(formActions_, part_, QPointer<RemoveFormPartDialog>(this)));
}

QCoro::Task<void> RemoveFormPartDialog::removeThenClose(
    std::shared_ptr<FormActionCubit> formActions, Part part,
    QPointer<RemoveFormPartDialog> dialog) {
    try {
        co_await formActions->deleteFormPart(part.primaryFormId, part.jobFormPartId, part.jobId);
    } catch (const std::exception& error) {
        // The forms stay as they are; the dialog does not stay open over them.
        qWarning().noquote() << "Removing the form part failed:" << error.what();
    }
    // Escape can still reject the dialog during the wait. It is then gone, or hidden and awaiting
    // deletion, and accepting it would report a second result.
    if (dialog && dialog->isVisible()) {
        dialog->accept();
    }
}

}  // namespace tarnwell
