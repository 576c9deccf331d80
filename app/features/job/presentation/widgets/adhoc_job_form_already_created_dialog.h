#pragma once

#include <memory>

#include "core/presentation/widgets/dialogs/alert_dialog.h"
#include "features/adhoc_job/domain/models/adhoc_job_creation_method.h"
#include "features/adhoc_job/domain/models/adhoc_job_params.h"

namespace tarnwell {

class CreateAdhocJobCubit;

// Asks whether to make another job for a property that has one: "No" ends there, "Yes" goes on
// to the job types.
class AdhocJobFormAlreadyCreatedDialog final : public AlertDialog {
    Q_OBJECT
public:
    static inline const QString kNo = QStringLiteral("No");
    static inline const QString kYes = QStringLiteral("Yes");

    // The state holder is the one provided above the context, which the dialog's own window
    // lies outside of.
    AdhocJobFormAlreadyCreatedDialog(QWidget* context, const QString& message,
                                     AdhocJobParams params, AdhocJobCreationMethod creationMethod);

    // Opens it over the context's window.
    static AdhocJobFormAlreadyCreatedDialog* present(QWidget* context, const QString& message,
                                                     AdhocJobParams params,
                                                     AdhocJobCreationMethod creationMethod);

private:
    void continueWithJobTypes();

    std::shared_ptr<CreateAdhocJobCubit> creation_;
    AdhocJobParams params_;
    AdhocJobCreationMethod creationMethod_;
};

}  // namespace tarnwell
