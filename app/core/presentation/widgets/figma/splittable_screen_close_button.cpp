/*
 * Swaps a child close button between the default and the inactive kind as the located notifier's
 * isActionable() tells. The constructor connects to the notifier and then runs follow() once, as
 * the signal reports later changes but not the present state. Each run makes a new child with the
 * same press action, retires the old one and adds the new one to the layout.
 */
#include "splittable_screen_close_button.h"

#include <QLayout>

#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/utils/service_locator.h"
#include "default_close_button.h"
#include "inactive_close_button.h"

namespace tarnwell {

SplittableScreenCloseButton::SplittableScreenCloseButton(OnPressed onPressed, QWidget* parent)
    : ICloseButton(std::move(onPressed), parent),
      notifier_(sl().get<ActionableDetailsWidgetNotifier>()) {
    connect(notifier_.get(), &ActionableDetailsWidgetNotifier::changed, this,
            &SplittableScreenCloseButton::follow);
    follow();
}

ICloseButton* SplittableScreenCloseButton::clone() const {
    // The copy has no parent and connects to the notifier itself, so it follows changes
    // independently of this button.
    return new SplittableScreenCloseButton(onPressed());
}

void SplittableScreenCloseButton::follow() {
    ICloseButton* next = nullptr;
    if (notifier_->isActionable()) {
        next = new DefaultCloseButton(onPressed(), this);
    } else {
        next = new InactiveCloseButton(onPressed(), this);
    }
    if (shown_) {
        // Later, not now: the change may come from a press of the button shown.
        shown_->hide();
        shown_->deleteLater();
    }
    shown_ = next;
    layout()->addWidget(next);
}

}  // namespace tarnwell
