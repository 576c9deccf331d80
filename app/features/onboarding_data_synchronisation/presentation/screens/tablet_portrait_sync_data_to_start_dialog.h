#pragma once

#include <QWidget>
#include <memory>

#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_cubit.h"

namespace tarnwell {

class MobileOnboardingDataSynchronisationContentBuilder;

// The raised white card of the tablet in portrait, holding the content or the failure page.
class TabletPortraitSyncDataToStartDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 560;
    static constexpr int kPadding = 32;

    explicit TabletPortraitSyncDataToStartDialog(
        std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent = nullptr);

    MobileOnboardingDataSynchronisationContentBuilder* builder() const { return builder_; }
    // The card's height at the width, within the most it may take: the content page's own
    // height, or all of it for the failure page.
    int heightFor(int width, int most) const;

private:
    MobileOnboardingDataSynchronisationContentBuilder* builder_;
};

}  // namespace tarnwell
