#pragma once

#include <QCoroTask>

#include "i_query_executor.h"

namespace tarnwell {

// The data repairs that belong to schema steps. The one before the steps reads a column that
// only version 3 has; those after them each run in a transaction of their own, for every step
// the upgrade performs.
class UpgradeDataFixes {
public:
    // From 3: the register-type map layers and their selections go, outside any transaction.
    [[nodiscard]] static QCoro::Task<void> runBeforeUpgrade(IQueryExecutor& executor, int from,
                                                            int to);
    [[nodiscard]] static QCoro::Task<void> runAfterUpgrade(IQueryExecutor& executor, int from,
                                                           int to);
};

}  // namespace tarnwell
