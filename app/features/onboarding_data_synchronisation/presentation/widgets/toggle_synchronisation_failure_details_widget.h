#pragma once

#include <QWidget>

#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_state.h"

namespace tarnwell {

class SynchronisationFailureDetailsPanel;

// The details panel of the first run's failure page: hidden until shown, then the summary and
// one entry per failure, scrolling beyond its share of the window's height. Once shown it stays.
class ToggleSynchronisationFailureDetailsWidget : public QWidget {
    Q_OBJECT
public:
    // The failure result whose details it shows.
    explicit ToggleSynchronisationFailureDetailsWidget(OnboardingDataSynchronisationState failed,
                                                       QWidget* parent = nullptr);

    void showDetails();
    bool detailsShown() const { return panel_ != nullptr; }
    SynchronisationFailureDetailsPanel* panel() const { return panel_; }

private:
    OnboardingDataSynchronisationState failed_;
    SynchronisationFailureDetailsPanel* panel_ = nullptr;
};

}  // namespace tarnwell
