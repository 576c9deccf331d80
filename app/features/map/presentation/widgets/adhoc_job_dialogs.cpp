/*
 * Opens the "New Job" modal or a one-button alert for a view; a null view opens nothing.
 */
#include "adhoc_job_dialogs.h"

#include <QPushButton>

#include "core/presentation/widgets/dialogs/alert_dialog.h"
#include "features/job/presentation/widgets/create_adhoc_job_modal.h"

namespace tarnwell {

void AdhocJobDialogs::openNewJobModal(QWidget* context, std::vector<AdhocFormModel> definitions) {
    if (context == nullptr) {
        return;
    }
    CreateAdhocJobModal::present(context, std::move(definitions));
}

void AdhocJobDialogs::showAlert(QWidget* context, const QString& message) {
    openAlert(context, message);
}

AlertDialog* AdhocJobDialogs::openAlert(QWidget* context, const QString& message) {
    if (context == nullptr) {
        return nullptr;
    }
    // The dialog is given the context's window, not the context itself, which may be a small part
    // of the screen.
    auto* dialog = new AlertDialog(QString(), context->window());
    dialog->setObjectName(QStringLiteral("adhocJobAlert"));
    // The server's failure text is shown as it is, never read as markup.
    dialog->setText(message);
    QPushButton* ok = dialog->addAction(kOk);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    // open() returns at once, so the caller runs on while the alert is still showing.
    dialog->open();
    return dialog;
}

}  // namespace tarnwell
