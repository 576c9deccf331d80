#pragma once

#include <QWidget>
#include <memory>

#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_cubit.h"

namespace tarnwell {

class CoverImage;
class MobileOnboardingDataSynchronisationScreen;

// The tablet in landscape: the background picture on seven tenths of the width, the phone's
// page on the other three.
class TabletLandscapeSyncDataToStartScreen : public QWidget {
    Q_OBJECT
public:
    explicit TabletLandscapeSyncDataToStartScreen(
        std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent = nullptr);

    CoverImage* image() const { return image_; }
    MobileOnboardingDataSynchronisationScreen* content() const { return content_; }

private:
    CoverImage* image_;
    MobileOnboardingDataSynchronisationScreen* content_;
};

}  // namespace tarnwell
