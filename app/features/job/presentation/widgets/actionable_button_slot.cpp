/*
 * Holds one button that buttonFor_ makes for the current flag, and replaces it whenever the
 * notifier reports a change.
 */
#include "actionable_button_slot.h"

#include <QVBoxLayout>

#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"

namespace tarnwell {

ActionableButtonSlot::ActionableButtonSlot(
    std::shared_ptr<ActionableDetailsWidgetNotifier> actionable, ButtonFor buttonFor,
    QWidget* parent)
    : QWidget(parent), actionable_(std::move(actionable)), buttonFor_(std::move(buttonFor)) {
    setObjectName(QStringLiteral("actionableButtonSlot"));
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    if (actionable_) {
        connect(actionable_.get(), &ActionableDetailsWidgetNotifier::changed, this,
                &ActionableButtonSlot::rebuild);
    }
    // Makes the first button, as the signal only reports later changes.
    rebuild();
}

void ActionableButtonSlot::rebuild() {
    if (button_) {
        // Deletion waits for the event loop, in case the old button's own click led here; hiding
        // it keeps both from showing meanwhile.
        button_->hide();
        button_->deleteLater();
    }
    button_ = buttonFor_(actionable_ == nullptr || actionable_->isActionable());
    layout()->addWidget(button_);
}

}  // namespace tarnwell
