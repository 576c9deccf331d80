/*
 * Draws the card around the builder and works out the card's height for the screen that places it.
 * The card does not resize itself: heightFor only measures, and the caller sets the geometry.
 */
#include "tablet_portrait_sync_data_to_start_dialog.h"

#include <QGraphicsDropShadowEffect>
#include <QLayout>
#include <QVBoxLayout>

#include "mobile_onboarding_data_synchronisation_content_builder.h"

namespace tarnwell {

TabletPortraitSyncDataToStartDialog::TabletPortraitSyncDataToStartDialog(
    std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent)
    : QWidget(parent),
      builder_(new MobileOnboardingDataSynchronisationContentBuilder(std::move(cubit), this)) {
    setObjectName(QStringLiteral("TabletPortraitSyncDataToStartDialog"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#TabletPortraitSyncDataToStartDialog { background-color: white; border-radius: 16px; }"));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(32);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(shadow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->addWidget(builder_);
}

int TabletPortraitSyncDataToStartDialog::heightFor(int width, int most) const {
    if (builder_->showsFailure()) {
        return most;
    }
    QWidget* page = builder_->page();
    // Widgets on the page may just have been shown or hidden; activating the layout takes that in
    // before the page is measured.
    if (page->layout()) {
        page->layout()->activate();
    }
    const int inner = width - 2 * kPadding;
    const int content =
        page->hasHeightForWidth() ? page->heightForWidth(inner) : page->sizeHint().height();
    // At width 560 the page is measured at 496; a page 300 high gives 364, or 320 if most is 320.
    return qMin(most, content + 2 * kPadding);
}

}  // namespace tarnwell
