#pragma once

#include <QWidget>
#include <memory>

#include "core/presentation/utils/page_switcher.h"
#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_cubit.h"

namespace tarnwell {

// The failure page while the state is a failure result, the content page otherwise. A failure
// page is new for each failure result, so its details start hidden.
class MobileOnboardingDataSynchronisationContentBuilder : public QWidget {
    Q_OBJECT
public:
    explicit MobileOnboardingDataSynchronisationContentBuilder(
        std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent = nullptr);

    QWidget* page() const { return pages_.current(); }
    bool showsFailure() const { return showsFailure_; }

    // As wide as it may be; as tall as the content page, or all there is for the failure page.
    QSize sizeHint() const override;

signals:
    void pageChanged();

private:
    void refresh();

    std::shared_ptr<OnboardingDataSynchronisationCubit> cubit_;
    PageSwitcher pages_;
    bool showsFailure_ = false;
};

}  // namespace tarnwell
