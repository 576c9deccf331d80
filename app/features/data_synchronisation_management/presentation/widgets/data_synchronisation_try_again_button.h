#pragma once

#include <QCoroTask>
#include <memory>

#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_cubit.h"

namespace tarnwell {

class DataSynchronisationCorrectionService;

// "Try Again" on the failure page, shown only while the run's failure result is: repairs what
// the failure lines ask for, then starts the same groups again without waiting for the run. It
// disables at the press, so a second press cannot correct or run twice; when the repair fails
// it is enabled again and no run starts.
class DataSynchronisationTryAgainButton : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    // The correction service comes from the service locator.
    DataSynchronisationTryAgainButton(std::shared_ptr<DataSynchronisationManagementCubit> cubit,
                                      QWidget* parent = nullptr);

    void refresh(const DataSynchronisationManagementState& state);

private:
    void press();
    // True when the repair went through and the run was started.
    [[nodiscard]] static QCoro::Task<bool> correctThenRun(
        std::shared_ptr<DataSynchronisationCorrectionService> correction,
        std::weak_ptr<DataSynchronisationManagementCubit> cubit,
        DataSynchronisationManagementState failed);

    std::shared_ptr<DataSynchronisationManagementCubit> cubit_;
    std::shared_ptr<DataSynchronisationCorrectionService> correction_;
};

}  // namespace tarnwell
