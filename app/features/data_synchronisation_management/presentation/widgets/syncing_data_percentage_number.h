#pragma once

#include <QLabel>

#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_state.h"

namespace tarnwell {

// The run's progress as a whole percentage, right-aligned under the bar; hidden once a failure
// is detected.
class SyncingDataPercentageNumber : public QLabel {
    Q_OBJECT
public:
    explicit SyncingDataPercentageNumber(QWidget* parent = nullptr);

    void refresh(const DataSynchronisationManagementState& state);
    // The percentage, or nothing once a failure was detected.
    void showProgress(double progress, bool failureDetected);
    // The progress times 100, rounded, and "%": "10%" for 0.1.
    static QString textFor(double progress);
};

}  // namespace tarnwell
