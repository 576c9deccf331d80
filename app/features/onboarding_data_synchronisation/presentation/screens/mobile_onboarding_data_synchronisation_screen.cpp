/*
 * Puts the builder's current page into a layout whose side margins depend on which page that is.
 * The builder reports each swap through pageChanged, and the margins are set anew from
 * showsFailure.
 */
#include "mobile_onboarding_data_synchronisation_screen.h"

#include <QVBoxLayout>

#include "core/presentation/device/widget_location_manager.h"
#include "mobile_onboarding_data_synchronisation_content_builder.h"

namespace tarnwell {

MobileOnboardingDataSynchronisationScreen::MobileOnboardingDataSynchronisationScreen(
    std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent)
    : QWidget(parent),
      builder_(new MobileOnboardingDataSynchronisationContentBuilder(std::move(cubit), this)) {
    setObjectName(QStringLiteral("MobileOnboardingDataSynchronisationScreen"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(locateWidgetScreenContentBoxy(
        this, builder_, QStringLiteral("MobileOnboardingDataSynchronisationContentBuilder")));
    // The failure page's own white spans the side margins too.
    const auto indent = [this, layout] {
        // On a screen 400 wide the content page gets 400 - 2 * 30 = 340, the failure page all 400.
        const int side = builder_->showsFailure() ? 0 : kIndent;
        layout->setContentsMargins(side, 0, side, 0);
    };
    connect(builder_, &MobileOnboardingDataSynchronisationContentBuilder::pageChanged, this,
            indent);
    // The builder may have swapped to the failure page in its own constructor, before the
    // connection above existed.
    indent();
}

}  // namespace tarnwell
