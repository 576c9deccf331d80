#pragma once

#include "form_button_face.h"

namespace tarnwell {

// "Complete": starts completing the job's forms; the outcome comes back as the form actions'
// completion states.
class CompleteFormButton final : public FormButtonFace {
    Q_OBJECT
public:
    static inline const QString kLabel = QStringLiteral("Complete");
    static inline const QString kEvent = QStringLiteral("complete_form");

    explicit CompleteFormButton(JobFormParams params, Busy busy = nullptr,
                                QWidget* parent = nullptr);

protected:
    void press() override;
};

}  // namespace tarnwell
