#pragma once

#include "form_button_face.h"

namespace tarnwell {

// "Edit": reopens the job's completed forms; the outcome comes back as the form actions'
// uncomplete states.
class UncompleteFormButton final : public FormButtonFace {
    Q_OBJECT
public:
    static inline const QString kLabel = QStringLiteral("Edit");

    explicit UncompleteFormButton(JobFormParams params, Busy busy = nullptr,
                                  QWidget* parent = nullptr);

protected:
    void press() override;
};

}  // namespace tarnwell
