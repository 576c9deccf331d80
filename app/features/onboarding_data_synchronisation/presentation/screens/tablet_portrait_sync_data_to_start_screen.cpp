#include "tablet_portrait_sync_data_to_start_screen.h"

#include <QResizeEvent>
#include <QTimer>

#include "core/presentation/widgets/cover_image.h"
#include "features/oops/presentation/tablet_login_background.h"
#include "mobile_onboarding_data_synchronisation_content_builder.h"
#include "tablet_portrait_sync_data_to_start_dialog.h"

namespace tarnwell {

TabletPortraitSyncDataToStartScreen::TabletPortraitSyncDataToStartScreen(
    std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent)
    : QWidget(parent),
      image_(new CoverImage(kTabletLoginBackground, this)),
      dialog_(new TabletPortraitSyncDataToStartDialog(cubit, this)) {
    setObjectName(QStringLiteral("TabletPortraitSyncDataToStartScreen"));
    dialog_->raise();
    connect(dialog_->builder(), &MobileOnboardingDataSynchronisationContentBuilder::pageChanged,
            this, &TabletPortraitSyncDataToStartScreen::placeDialog);
    // The bar, the percentage and "Next" come and go with the states: the card is measured
    // once the content has shown the new state and its layout has taken it in.
    connect(cubit.get(), &StateHolderBase::stateChanged, this, [this] {
        QTimer::singleShot(0, this, &TabletPortraitSyncDataToStartScreen::placeDialog);
    });
}

void TabletPortraitSyncDataToStartScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeDialog();
}

// The card keeps the room its content needs; the failure page takes the height there is.
void TabletPortraitSyncDataToStartScreen::placeDialog() {
    image_->setGeometry(rect());
    const int width =
        qMin(TabletPortraitSyncDataToStartDialog::kWidth, this->width() - 2 * kMargin);
    const int height = dialog_->heightFor(width, this->height() - 2 * kMargin);
    dialog_->setGeometry((this->width() - width) / 2, (this->height() - height) / 2, width, height);
}

}  // namespace tarnwell
