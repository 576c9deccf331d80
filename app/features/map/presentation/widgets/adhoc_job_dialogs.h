#pragma once

#include "i_adhoc_job_dialogs.h"

namespace tarnwell {

class AlertDialog;

// The "New Job" modal and the application's alert dialog.
class AdhocJobDialogs final : public IAdhocJobDialogs {
public:
    static inline const QString kOk = QStringLiteral("OK");

    void openNewJobModal(QWidget* context, std::vector<AdhocFormModel> definitions) override;
    void showAlert(QWidget* context, const QString& message) override;

    // The alert, open and modal; null without a context.
    static AlertDialog* openAlert(QWidget* context, const QString& message);
};

}  // namespace tarnwell
