#pragma once

#include <QCoroTask>
#include <cstdint>

#include "features/data_synchronisation_management/domain/last_synchronisation_record.h"

namespace tarnwell {

// When the jobs or the files were last downloaded by one user of one ERP instance.
class ISyncDataAccess {
public:
    virtual ~ISyncDataAccess() = default;

    // The dataset's id, its first sync-control row of the pair (none before the first download)
    // and the date of the pair's last row. Errors are thrown: a dataset missing from
    // dataset_schema throws StateError, a database error its own.
    [[nodiscard]] virtual QCoro::Task<LastSynchronisationRecord> getLatestSyncDate(
        std::int64_t erpInstanceId, std::int64_t userId) const = 0;
};

}  // namespace tarnwell
