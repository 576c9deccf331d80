#pragma once

#include <memory>

#include "core/presentation/device/device_class_view.h"
#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_cubit.h"

namespace tarnwell {

// The first-run synchronisation screen: what a registered user sees until a first
// synchronisation has stored data. It owns the screen's state holder, above the phone and
// tablet variants, so rebuilding them for another device class or orientation keeps the state
// and a running synchronisation.
class DeviceOnboardingDataSynchronisation : public DeviceClassView {
    Q_OBJECT
public:
    // A new state holder from the service locator.
    explicit DeviceOnboardingDataSynchronisation(QWidget* parent = nullptr);
    DeviceOnboardingDataSynchronisation(std::shared_ptr<OnboardingDataSynchronisationCubit> cubit,
                                        QWidget* parent = nullptr);

    const std::shared_ptr<OnboardingDataSynchronisationCubit>& cubit() const { return cubit_; }

protected:
    QWidget* build() override;
    // Names the screen in the developer log, through its own route or in the registration
    // check's place alike.
    void contentBuilt() override;

private:
    std::shared_ptr<OnboardingDataSynchronisationCubit> cubit_;
};

}  // namespace tarnwell
