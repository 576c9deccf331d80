#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <vector>

#include "i_query_executor.h"

namespace tarnwell {

// The fixed rows of dataset_schema: every kind of downloaded data under its id and display
// name, by which the synchronisation finds it.
class DatasetSeed {
public:
    struct Row {
        std::int64_t id;
        QString displayName;
    };

    static const std::vector<Row>& rows();

    // Upserts every row, one statement each in order: a row whose id exists gets the name back.
    // Opens no transaction of its own.
    [[nodiscard]] static QCoro::Task<void> populateAppFeatureTable(IQueryExecutor& executor);
};

}  // namespace tarnwell
