#pragma once

#include <QStringList>

#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_state.h"
#include "synchronisation_summary_rows.h"

namespace tarnwell {

// The job counts of a run that included the jobs, once it has ended: one row per count, label
// on the left and number on the right, or the text that says which result is missing. Shows
// nothing otherwise.
class DataManagementSynchronisationSummary : public SynchronisationSummaryRows {
    Q_OBJECT
public:
    explicit DataManagementSynchronisationSummary(QWidget* parent = nullptr);

    void refresh(const DataSynchronisationManagementState& state);
    // "label|number" per row, or the one text; empty when nothing is shown.
    static QStringList rowsFor(const DataSynchronisationManagementState& state);
};

}  // namespace tarnwell
