/*
 * Holds one stage button in a layout without margins and swaps it as the run's state and the
 * ticked groups change. refresh turns both into a look through lookFor and compares it with the
 * look shown last; only on a difference does it retire the old button and have buttonFor make the
 * next. The start callback stays a member because it is handed to every active button made later.
 */
#include "data_synchronisation_button_builder.h"

#include <QVBoxLayout>

#include "data_synchronisation_button_inactive.h"
#include "data_synchronisation_button_sync_success.h"
#include "data_synchronisation_button_syncing.h"
#include "data_synchronisation_button_syncing_failure_detected.h"

namespace tarnwell {

namespace {

using Kind = DataSynchronisationManagementState::Kind;

}  // namespace

DataSynchronisationButtonBuilder::DataSynchronisationButtonBuilder(
    DataSynchronisationButtonActive::Start start, QWidget* parent)
    : QWidget(parent), start_(std::move(start)) {
    setObjectName(QStringLiteral("DataSynchronisationButtonBuilder"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

DataSynchronisationButtonBuilder::Look DataSynchronisationButtonBuilder::lookFor(
    const DataSynchronisationManagementState& state, DataSynchronisationGroups ticks) {
    // The ticks count only in the first two kinds: there syncOfflineData alone gives active and no
    // tick at all gives inactive. While a run goes on or has ended they are ignored.
    switch (state.kind()) {
        case Kind::initial:
        case Kind::dataSynchronisationFailureResultIgnore: {
            const bool enabled =
                ticks.syncJobData || ticks.syncJobAttachments || ticks.syncOfflineData;
            return enabled ? Look::active : Look::inactive;
        }
        case Kind::dataSyncing:
            return Look::syncing;
        case Kind::dataSyncingFailureDetected:
            return Look::syncingFailureDetected;
        case Kind::dataSynchronisationSuccessResult:
            return Look::syncSuccess;
        case Kind::dataSynchronisationFailureResult:
            return Look::none;
    }
    return Look::none;
}

void DataSynchronisationButtonBuilder::refresh(const DataSynchronisationManagementState& state,
                                               DataSynchronisationGroups ticks) {
    const Look look = lookFor(state, ticks);
    // look_ is empty until the first refresh, so that call gets past this check even for
    // Look::none. Ticks are compared only for the active look, the one button that is built with
    // them.
    if (look_ == look && (look != Look::active || ticks_ == ticks)) {
        return;
    }
    look_ = look;
    ticks_ = ticks;
    if (button_) {
        // Its click may be what is being handled.
        button_->hide();
        // Deletion waits for the event loop, so without the hide above the old button would stand
        // beside the new one until then.
        button_->deleteLater();
    }
    button_ = buttonFor(look, ticks);
    if (button_) {
        layout()->addWidget(button_);
    }
    updateGeometry();
}

QPushButton* DataSynchronisationButtonBuilder::buttonFor(Look look,
                                                         DataSynchronisationGroups ticks) {
    switch (look) {
        case Look::active:
            return new DataSynchronisationButtonActive(ticks, start_, this);
        case Look::inactive:
            return new DataSynchronisationButtonInactive(this);
        case Look::syncing:
            return new DataSynchronisationButtonSyncing(this);
        case Look::syncingFailureDetected:
            return new DataSynchronisationButtonSyncingFailureDetected(this);
        case Look::syncSuccess:
            return new DataSynchronisationButtonSyncSuccess(this);
        case Look::none:
            return nullptr;
    }
    return nullptr;
}

}  // namespace tarnwell
