/*
 * Asks a yes/no question about an ad hoc job and, on yes, requests the form definition with the
 * creation method and ERP instance kept from the call. The cubit is looked up from the context at
 * construction, so the answer needs no context.
 */
#include "adhoc_job_form_already_created_dialog.h"

#include <QPushButton>

#include "core/presentation/utils/detached_task.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"

namespace tarnwell {

// context must not be null, as its window becomes the parent.
AdhocJobFormAlreadyCreatedDialog::AdhocJobFormAlreadyCreatedDialog(
    QWidget* context, const QString& message, AdhocJobParams params,
    AdhocJobCreationMethod creationMethod)
    : AlertDialog(QString(), context->window()),
      creation_(CreateAdhocJobCubit::of(context)),
      params_(std::move(params)),
      creationMethod_(creationMethod) {
    setText(message);
    connect(addAction(kNo), &QPushButton::clicked, this, &QDialog::reject);
    connect(addAction(kYes), &QPushButton::clicked, this,
            &AdhocJobFormAlreadyCreatedDialog::continueWithJobTypes);
}

AdhocJobFormAlreadyCreatedDialog* AdhocJobFormAlreadyCreatedDialog::present(
    QWidget* context, const QString& message, AdhocJobParams params,
    AdhocJobCreationMethod creationMethod) {
    auto* dialog =
        new AdhocJobFormAlreadyCreatedDialog(context, message, std::move(params), creationMethod);
    // open() returns at once, so the caller gets the dialog before it is answered.
    dialog->open();
    return dialog;
}

void AdhocJobFormAlreadyCreatedDialog::continueWithJobTypes() {
    // The dialog closes first; the request then runs detached, and without a cubit yes does
    // nothing more.
    accept();
    if (creation_) {
        runDetached(creation_->getAdhocFormDefinition(creationMethod_, params_.erpInstanceId));
    }
}

}  // namespace tarnwell
