#pragma once

#include <QPointer>

#include "i_close_button.h"

namespace tarnwell {

class ActionableDetailsWidgetNotifier;

// The close button of the job beside a form in the split screen: a default close button while
// the job's panel may act, an inactive one while it may not, changed as soon as the locator's
// ActionableDetailsWidgetNotifier changes.
class SplittableScreenCloseButton : public ICloseButton {
    Q_OBJECT
public:
    explicit SplittableScreenCloseButton(OnPressed onPressed, QWidget* parent = nullptr);

    ICloseButton* clone() const override;
    // The button shown now.
    ICloseButton* shown() const { return shown_; }

private:
    void follow();

    std::shared_ptr<ActionableDetailsWidgetNotifier> notifier_;
    QPointer<ICloseButton> shown_;
};

}  // namespace tarnwell
