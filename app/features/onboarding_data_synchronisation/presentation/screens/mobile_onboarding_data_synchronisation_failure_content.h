#pragma once

#include <QWidget>
#include <memory>

#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_cubit.h"

class QLabel;

namespace tarnwell {

class OnboardingDataSynchronisationSkipButton;
class OnboardingDataSynchronisationTryAgainButton;
class SynchronisationPageColumn;
class TextRunsView;
class ToggleSynchronisationFailureDetailsWidget;

// The first run's failure page on white: "Oops", the line with its "View Details" link,
// "Try Again", "Skip" and the details panel, hidden until the link is tapped. Near the top on a
// phone, centred between top and bottom on a tablet.
class MobileOnboardingDataSynchronisationFailureContent : public QWidget {
    Q_OBJECT
public:
    // The failed run's state, whose details and results it shows.
    MobileOnboardingDataSynchronisationFailureContent(
        std::shared_ptr<OnboardingDataSynchronisationCubit> cubit,
        const OnboardingDataSynchronisationState& failed, QWidget* parent = nullptr);

    TextRunsView* viewDetailsLine() const { return line_; }
    OnboardingDataSynchronisationTryAgainButton* tryAgainButton() const { return tryAgain_; }
    OnboardingDataSynchronisationSkipButton* skipButton() const { return skip_; }
    ToggleSynchronisationFailureDetailsWidget* details() const { return details_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    SynchronisationPageColumn* column_;
    TextRunsView* line_;
    OnboardingDataSynchronisationTryAgainButton* tryAgain_;
    OnboardingDataSynchronisationSkipButton* skip_;
    ToggleSynchronisationFailureDetailsWidget* details_;
};

}  // namespace tarnwell
