#pragma once

#include <QStringList>

#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_state.h"
#include "synchronisation_summary_rows.h"

namespace tarnwell {

// The job counts of a run that included the jobs, once it has ended: one row per count, label
// on the left and number on the right, or the text that says which result is missing; then
// one text per job whose media still wait and per job the server refused (with its message).
// After those, whether or not the jobs were included, one text per attachment not downloaded.
// Shows nothing while the run has not ended.
class DataManagementSynchronisationSummary : public SynchronisationSummaryRows {
    Q_OBJECT
public:
    explicit DataManagementSynchronisationSummary(QWidget* parent = nullptr);

    void refresh(const DataSynchronisationManagementState& state);
    // "label|number" per count row, a text per other row; empty when nothing is shown.
    static QStringList rowsFor(const DataSynchronisationManagementState& state);

private:
    static QStringList jobRowsFor(const DataSynchronisationManagementState& state);
};

}  // namespace tarnwell
