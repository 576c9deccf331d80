#pragma once

#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <optional>

#include "data_synchronisation_button_active.h"

namespace tarnwell {

// The button that shows the run's stage: "Sync" (enabled when a group is ticked), "Syncing",
// "Sync Incomplete", "Completed", or nothing once the failure page takes over. A button is made
// anew only when its look or the ticks it would start change, so "Syncing" keeps turning.
class DataSynchronisationButtonBuilder : public QWidget {
    Q_OBJECT
public:
    enum class Look { active, inactive, syncing, syncingFailureDetected, syncSuccess, none };

    explicit DataSynchronisationButtonBuilder(DataSynchronisationButtonActive::Start start,
                                              QWidget* parent = nullptr);

    void refresh(const DataSynchronisationManagementState& state, DataSynchronisationGroups ticks);
    static Look lookFor(const DataSynchronisationManagementState& state,
                        DataSynchronisationGroups ticks);
    Look look() const { return look_.value_or(Look::none); }
    QPushButton* button() const { return button_; }

private:
    QPushButton* buttonFor(Look look, DataSynchronisationGroups ticks);

    DataSynchronisationButtonActive::Start start_;
    QPointer<QPushButton> button_;
    std::optional<Look> look_;
    DataSynchronisationGroups ticks_;
};

}  // namespace tarnwell
