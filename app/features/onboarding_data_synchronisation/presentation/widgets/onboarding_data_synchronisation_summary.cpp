/*
 * Turns the state of a first run into text rows once, at construction; a later state needs a new
 * widget.
 */
#include "onboarding_data_synchronisation_summary.h"

#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

OnboardingDataSynchronisationSummary::OnboardingDataSynchronisationSummary(
    const OnboardingDataSynchronisationState& state, QWidget* parent)
    : SynchronisationSummaryRows(parent) {
    setObjectName(QStringLiteral("OnboardingDataSynchronisationSummary"));
    showRows(rowsFor(state));
}

QStringList OnboardingDataSynchronisationSummary::rowsFor(
    const OnboardingDataSynchronisationState& state) {
    if (state.kind() != OnboardingDataSynchronisationState::Kind::syncFailureResult) {
        return {};
    }
    // The result is looked up among the run's task results and is null when there is none, for
    // instance when that task gave no result.
    const JobDownloadResult* download = firstJobDownloadResult(state.results());
    if (download == nullptr) {
        return {DataSynchronisationTexts::kNoJobDownloadResult};
    }
    QStringList rows{row(DataSynchronisationTexts::kTotalReceived, download->totalReceived)};
    // Received 12, existing failed 0, downloaded 10 and cancelled 2 give three rows; with existing
    // failed 3 a fourth row stands second, directly after the received count.
    if (download->existingFailed > 0) {
        rows << row(DataSynchronisationTexts::kExistingFailed, download->existingFailed);
    }
    rows << row(DataSynchronisationTexts::kDownloaded, download->downloaded)
         << row(DataSynchronisationTexts::kCancelled, download->cancelled);
    return rows;
}

}  // namespace tarnwell
