#pragma once

#include <QCoroTask>
#include <map>
#include <vector>

#include "i_query_executor.h"
#include "migration_operation.h"

namespace tarnwell {

// The eighteen steps from version 1 to 2 up to 18 to 19, each a list of operations on the
// snapshot of its target version.
class MigrationSteps {
public:
    // The operations of the step that leaves each version, in the order they run.
    static const std::map<int, std::vector<MigrationOperation>>& steps();

    // Runs the step that leaves the version and gives the next one; a version without a step
    // throws InvalidArgumentException "Unknown migration from " and the version.
    [[nodiscard]] static QCoro::Task<int> upgrade(int current, IQueryExecutor& executor);
};

}  // namespace tarnwell
