/*
 * Sets the picture and the phone's page side by side in a fixed ratio and hands the cubit on to
 * the page, which does the rest.
 */
#include "tablet_landscape_sync_data_to_start_screen.h"

#include <QHBoxLayout>

#include "core/presentation/widgets/cover_image.h"
#include "features/oops/presentation/tablet_login_background.h"
#include "mobile_onboarding_data_synchronisation_screen.h"

namespace tarnwell {

TabletLandscapeSyncDataToStartScreen::TabletLandscapeSyncDataToStartScreen(
    std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent)
    : QWidget(parent),
      image_(new CoverImage(kTabletLoginBackground, this)),
      content_(new MobileOnboardingDataSynchronisationScreen(std::move(cubit), this)) {
    setObjectName(QStringLiteral("TabletLandscapeSyncDataToStartScreen"));
    // With the width hints ignored on both sides, the stretch factors alone set the split;
    // otherwise a wide hint could shift it.
    image_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    content_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A width of 1000 gives 700 to the picture and 300 to the page.
    layout->addWidget(image_, 7);
    layout->addWidget(content_, 3);
}

}  // namespace tarnwell
