#pragma once

#include <QCoroTask>

#include "i_query_executor.h"

namespace tarnwell {

// Brings a freshly keyed database to the schema the application expects, before any caller's
// statement runs.
class IMigrationStrategy {
public:
    virtual ~IMigrationStrategy() = default;
    [[nodiscard]] virtual QCoro::Task<void> migrate(IQueryExecutor& executor) = 0;
};

}  // namespace tarnwell
