/*
 * Keeps its own copy of the failed state and builds the details panel from it only on the first
 * request, so a page whose details stay closed never creates it.
 */
#include "toggle_synchronisation_failure_details_widget.h"

#include <QVBoxLayout>

#include "features/data_synchronisation_management/presentation/widgets/synchronisation_failure_details_panel.h"
#include "onboarding_data_synchronisation_summary.h"

namespace tarnwell {

ToggleSynchronisationFailureDetailsWidget::ToggleSynchronisationFailureDetailsWidget(
    OnboardingDataSynchronisationState failed, QWidget* parent)
    : QWidget(parent), failed_(std::move(failed)) {
    setObjectName(QStringLiteral("ToggleSynchronisationFailureDetailsWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // An explicit hide also keeps the widget hidden when its parent is shown, until showDetails()
    // calls show().
    hide();
}

void ToggleSynchronisationFailureDetailsWidget::showDetails() {
    // The panel pointer doubles as the shown flag, so repeated calls add no second panel.
    if (panel_ != nullptr) {
        return;
    }
    panel_ = new SynchronisationFailureDetailsPanel(
        new OnboardingDataSynchronisationSummary(failed_), failed_.failureDetails(), this);
    layout()->addWidget(panel_);
    show();
}

}  // namespace tarnwell
