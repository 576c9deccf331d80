#pragma once

#include <QCoroTask>

#include "form_button_face.h"

namespace tarnwell {

// The active "Save": stores the answers of all the job's form parts, then reloads the job list
// when there is one. The outcome comes back as the form actions' save states.
class SaveFormButtonActive final : public FormButtonFace {
    Q_OBJECT
public:
    static inline const QString kLabel = QStringLiteral("Save");
    static inline const QString kEvent = QStringLiteral("save_formManual");

    explicit SaveFormButtonActive(JobFormParams params, Busy busy = nullptr,
                                  QWidget* parent = nullptr);

protected:
    void press() override;
};

}  // namespace tarnwell
