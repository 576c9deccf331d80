/*
 * Wires the glyph's click to a handler that runs the owner's callback and then signals the job
 * panel through a shared notifier.
 */
#include "job_form_close_button.h"

#include <QLayout>

#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/utils/service_locator.h"
#include "figma_colors.h"
#include "figma_icon_button.h"

namespace tarnwell {

JobFormCloseButton::JobFormCloseButton(OnPressed onPressed, QWidget* parent)
    : ICloseButton(std::move(onPressed), parent),
      icon_(new FigmaIconButton(FigmaIconButton::kClose, FigmaColors::kAccent, 24, 24, this)) {
    layout()->addWidget(icon_);
    connect(icon_, &QAbstractButton::clicked, this, &JobFormCloseButton::pressAndFreeJobPanel);
}

// The copy shares the callback but has no parent, so the caller must place or delete it.
ICloseButton* JobFormCloseButton::clone() const {
    return new JobFormCloseButton(onPressed());
}

void JobFormCloseButton::pressAndFreeJobPanel() {
    // The locator's notifier: the callback may remove this button's view tree.
    const std::shared_ptr<ActionableDetailsWidgetNotifier> notifier =
        sl().get<ActionableDetailsWidgetNotifier>();
    // This button may be gone once the callback returns, so only the local notifier is used after
    // it.
    press();
    notifier->actionDetailsWidget();
}

}  // namespace tarnwell
