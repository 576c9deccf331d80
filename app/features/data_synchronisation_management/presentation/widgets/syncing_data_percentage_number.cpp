/*
 * Writes a run's progress into a label as a whole percentage. refresh() takes the progress and the
 * failure kind from the state and hands them to showProgress(), which empties the text on a
 * failure.
 */
#include "syncing_data_percentage_number.h"

#include <cmath>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"

namespace tarnwell {

SyncingDataPercentageNumber::SyncingDataPercentageNumber(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("SyncingDataPercentageNumber"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    applyTextStyle(this, FigmaTextTheme::BodySemiBoldM());
}

void SyncingDataPercentageNumber::refresh(const DataSynchronisationManagementState& state) {
    showProgress(
        state.progress(),
        state.kind() == DataSynchronisationManagementState::Kind::dataSyncingFailureDetected);
}

void SyncingDataPercentageNumber::showProgress(double progress, bool failureDetected) {
    // The row keeps its height, so the page does not jump when the number goes.
    setText(failureDetected ? QString() : textFor(progress));
}

QString SyncingDataPercentageNumber::textFor(double progress) {
    // Halves round away from zero: 0.125 becomes 12.5 and reads "13%". From 0.995 or so upwards it
    // already reads "100%".
    return QString::number(std::lround(progress * 100)) + QLatin1Char('%');
}

}  // namespace tarnwell
