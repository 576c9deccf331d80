#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace tarnwell {

class IDetailsWidget;

// What "Request an Update" on a job's location page needs: where the job's forms open, the job
// and its request-for-change key, and the location with its type.
struct LocationUpdateRequest {
    std::shared_ptr<IDetailsWidget> detailsWidget;
    std::int64_t jobId = 0;
    // The location page that asks.
    QPointer<QWidget> pageContext;
    QString editLocationSharedDefinitionKey;
    std::int64_t locationId = 0;
    std::int64_t locationTypeId = 0;
    QString locationTypeName;
};

}  // namespace tarnwell
