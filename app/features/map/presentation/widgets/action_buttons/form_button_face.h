#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "core/presentation/widgets/figma/action_button_look.h"
#include "features/form/domain/job_form_params.h"

namespace tarnwell {

// A label-only face of the forms page's "Save" or complete-or-edit button. The outer button
// that shows it hands it a flag it shares with the faces before and after it: while the
// operation one of them started runs, a further press is ignored.
class FormButtonFace : public QWidget {
    Q_OBJECT
public:
    using Busy = std::shared_ptr<bool>;

    const JobFormParams& params() const { return params_; }
    ActionButtonLook* look() const { return look_; }
    // False while an operation of this button or its earlier faces runs.
    bool isIdle() const { return !*busy_; }

protected:
    FormButtonFace(JobFormParams params, Busy busy, const QString& label,
                   ActionButtonVariant variant, QWidget* parent = nullptr);

    // Runs the operation to its end, even after the face has gone, the button busy meanwhile.
    void runWhileBusy(QCoro::Task<void> operation) const;

    virtual void press() = 0;

private:
    JobFormParams params_;
    Busy busy_;
    ActionButtonLook* look_;
};

}  // namespace tarnwell
