#pragma once

#include <QWidget>
#include <memory>

#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_cubit.h"

namespace tarnwell {

class CoverImage;
class TabletPortraitSyncDataToStartDialog;

// The tablet in portrait: the background picture over the whole screen with the card on it.
class TabletPortraitSyncDataToStartScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMargin = 40;

    explicit TabletPortraitSyncDataToStartScreen(
        std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent = nullptr);

    TabletPortraitSyncDataToStartDialog* dialog() const { return dialog_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeDialog();

    CoverImage* image_;
    TabletPortraitSyncDataToStartDialog* dialog_;
};

}  // namespace tarnwell
