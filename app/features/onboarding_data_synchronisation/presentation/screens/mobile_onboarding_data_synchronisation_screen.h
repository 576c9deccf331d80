#pragma once

#include <QWidget>
#include <memory>

#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_cubit.h"

namespace tarnwell {

class MobileOnboardingDataSynchronisationContentBuilder;

// The phone's first-run page, also the right-hand part of the tablet in landscape: the content
// with its top at 40 % of the height left free, the failure page over the whole height.
class MobileOnboardingDataSynchronisationScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIndent = 30;

    explicit MobileOnboardingDataSynchronisationScreen(
        std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent = nullptr);

    MobileOnboardingDataSynchronisationContentBuilder* builder() const { return builder_; }

private:
    MobileOnboardingDataSynchronisationContentBuilder* builder_;
};

}  // namespace tarnwell
