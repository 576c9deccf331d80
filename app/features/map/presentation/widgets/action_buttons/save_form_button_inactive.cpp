/*
 * Shows the inactive "Save" and logs a left tap under the active button's event name, with the
 * "disabled" state telling the two apart. The placed button and its copies differ only in their
 * constant: the default constructor takes the keyless one, clone() the keyed one.
 */
#include "save_form_button_inactive.h"

#include <QMouseEvent>

#include "core/presentation/utils/log_event_in_background.h"
#include "save_form_button_active.h"

namespace tarnwell {

const ActionButtonConstant& SaveFormButtonInactive::placedConstant() {
    static const ActionButtonConstant placed{kLabel, QString(), ActionButtonVariant::inactiveDark,
                                             std::nullopt};
    return placed;
}

const ActionButtonConstant& SaveFormButtonInactive::copyConstant() {
    static const ActionButtonConstant copied{kLabel, QString(), ActionButtonVariant::inactiveDark,
                                             IActionButton::kCloneWidgetKey};
    return copied;
}

SaveFormButtonInactive::SaveFormButtonInactive() : SaveFormButtonInactive(placedConstant()) {
}

SaveFormButtonInactive::SaveFormButtonInactive(const ActionButtonConstant& constant)
    : InactiveActionButton(constant) {
}

IActionButton* SaveFormButtonInactive::clone() const {
    return new SaveFormButtonInactive(copyConstant());
}

void SaveFormButtonInactive::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void SaveFormButtonInactive::mouseReleaseEvent(QMouseEvent* event) {
    // A tap counts only when the left button is let go inside the button; dragging off it first
    // logs nothing. The event is accepted either way, so the parent never gets it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        logEventWithContainerView(this, SaveFormButtonActive::kEvent,
                                  Json{{"button_state", "disabled"}});
    }
    event->accept();
}

}  // namespace tarnwell
