#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>
#include <vector>

#include "dataset_name.h"
#include "synchronisation_outcome.h"

namespace tarnwell {

// One task of a synchronisation as the drivers run it: the name of its duration trace and the
// operation, which gives one outcome per dataset it handles. The operation must keep what it
// uses alive until its task has ended; it may throw, which the runner turns into a failure.
struct SynchronisationTask {
    using Operation = std::function<QCoro::Task<SynchronisationOutcomes>()>;
    using SingleOperation = std::function<QCoro::Task<SynchronisationOutcome>()>;

    static inline const QString kNotAvailable = QStringLiteral("Not available in this build.");

    QString traceName;
    Operation operation;

    // A task whose operation gives one outcome.
    static SynchronisationTask ofOne(QString traceName, SingleOperation operation);
    // Stands in for an operation this build does not have: one ServiceFailure kNotAvailable per
    // dataset, in order, each with the dataset's display name as its detail. Never a success.
    static SynchronisationTask notAvailable(QString traceName, std::vector<DatasetName> datasets);
};

using SynchronisationTaskList = std::vector<SynchronisationTask>;

}  // namespace tarnwell
