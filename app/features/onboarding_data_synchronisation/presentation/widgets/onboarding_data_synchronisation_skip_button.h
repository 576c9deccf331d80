#pragma once

#include <QCoroTask>
#include <functional>

#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "features/data_synchronisation_management/data/datasources/dataset_db_manager.h"

namespace tarnwell {

// "Skip" on the failure page, in the secondary look: records that the user went on past the
// failed run, then the home screen; nothing more downloaded or deleted. The home screen follows
// also when the record cannot be stored (the next start then shows the first-run screen again).
class OnboardingDataSynchronisationSkipButton : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    // The recording comes from the service locator's first-run operations.
    explicit OnboardingDataSynchronisationSkipButton(QWidget* parent = nullptr);

private:
    using RecordEnd = std::function<QCoro::Task<void>(DatasetDBManager::FirstRunEnd)>;

    void press();
    [[nodiscard]] static QCoro::Task<void> recordSkip(RecordEnd recordEnd);

    RecordEnd recordEnd_;
};

}  // namespace tarnwell
