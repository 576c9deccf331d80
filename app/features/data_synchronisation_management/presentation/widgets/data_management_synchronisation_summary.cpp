#include "data_management_synchronisation_summary.h"

#include <QGridLayout>
#include <QLabel>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

namespace {

using Kind = DataSynchronisationManagementState::Kind;

template <typename Counts>
const Counts* firstCountsOf(const std::vector<SynchronisationResult>& results,
                            const Counts* (SynchronisationResult::*counts)() const) {
    for (const SynchronisationResult& result : results) {
        if (const Counts* found = (result.*counts)()) {
            return found;
        }
    }
    return nullptr;
}

QString summaryRow(const QString& label, int number) {
    return label + QLatin1Char('|') + QString::number(number);
}

QLabel* summaryLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    applyTextStyle(label, FigmaTextTheme::BodyRegularM());
    return label;
}

}  // namespace

DataManagementSynchronisationSummary::DataManagementSynchronisationSummary(QWidget* parent)
    : QWidget(parent), grid_(new QGridLayout(this)) {
    setObjectName(QStringLiteral("DataManagementSynchronisationSummary"));
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(16);
    grid_->setVerticalSpacing(6);
    grid_->setColumnStretch(0, 1);
    hide();
}

QStringList DataManagementSynchronisationSummary::rowsFor(
    const DataSynchronisationManagementState& state) {
    const bool ended = state.kind() == Kind::dataSynchronisationSuccessResult
                       || state.kind() == Kind::dataSynchronisationFailureResult;
    if (!state.syncJobData() || !ended) {
        return {};
    }
    const JobDownloadResult* download =
        firstCountsOf(state.results(), &SynchronisationResult::jobDownloadResult);
    if (download == nullptr) {
        return {DataSynchronisationTexts::kNoJobDownloadResult};
    }
    const JobUploadResult* upload =
        firstCountsOf(state.results(), &SynchronisationResult::jobUploadResult);
    if (upload == nullptr) {
        return {DataSynchronisationTexts::kNoJobUploadResult};
    }
    QStringList rows{summaryRow(DataSynchronisationTexts::kTotalReceived, download->totalReceived)};
    if (download->existingFailed > 0) {
        rows << summaryRow(DataSynchronisationTexts::kExistingFailed, download->existingFailed);
    }
    rows << summaryRow(DataSynchronisationTexts::kDownloaded, download->downloaded)
         << summaryRow(DataSynchronisationTexts::kUpdated, download->updated)
         << summaryRow(DataSynchronisationTexts::kCancelled, download->cancelled)
         << summaryRow(DataSynchronisationTexts::kUploaded, upload->uploaded)
         << summaryRow(DataSynchronisationTexts::kFileUploadFailed, upload->fileUploadFailed);
    return rows;
}

void DataManagementSynchronisationSummary::refresh(
    const DataSynchronisationManagementState& state) {
    const QStringList rows = rowsFor(state);
    setVisible(!rows.isEmpty());
    if (rows == shown_) {
        return;
    }
    shown_ = rows;
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int index = 0; index < rows.size(); ++index) {
        const QStringList parts = rows[index].split(QLatin1Char('|'));
        if (parts.size() == 1) {
            grid_->addWidget(summaryLabel(parts[0], this), index, 0, 1, 2);
            continue;
        }
        grid_->addWidget(summaryLabel(parts[0], this), index, 0);
        QLabel* number = summaryLabel(parts[1], this);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->addWidget(number, index, 1);
    }
}

}  // namespace tarnwell
