#pragma once

#include <QStringList>

#include "features/data_synchronisation_management/presentation/widgets/synchronisation_summary_rows.h"
#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_state.h"

namespace tarnwell {

// The job counts of a failed first run: received, existing failed (only when some did),
// downloaded and cancelled, or the text that says the job download result is missing. Shows
// nothing in any other state.
class OnboardingDataSynchronisationSummary : public SynchronisationSummaryRows {
    Q_OBJECT
public:
    explicit OnboardingDataSynchronisationSummary(const OnboardingDataSynchronisationState& state,
                                                  QWidget* parent = nullptr);

    // "label|number" per row, or the one text; empty when nothing is shown.
    static QStringList rowsFor(const OnboardingDataSynchronisationState& state);
};

}  // namespace tarnwell
