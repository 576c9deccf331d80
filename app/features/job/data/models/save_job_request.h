#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "adhoc_job.h"
#include "core/utils/json.h"
#include "inwards_instructions.h"
#include "job_pay_load.h"

namespace tarnwell {

// The body of one job upload.
struct SaveJobRequest {
    static inline const QString kType = QStringLiteral("job");

    // Negative for a job made on the device.
    std::int64_t id = 0;
    QString code;
    JobPayLoad payload;
    // Only for a job made on the device.
    std::optional<AdhocJob> adhocJob;
    InwardsInstructions inwardsInstructions;

    // "Id", "Code", "Type", "Payload", "AdhocJob" (null for a server job),
    // "InwardsInstructions".
    Json toJson() const;
};

}  // namespace tarnwell
