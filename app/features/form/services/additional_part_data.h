#pragma once

#include <QString>

namespace tarnwell {

// The latest answers of a job's further part, handed to the job upload.
struct AdditionalPartData {
    QString data;
    // Identifies the part's definition on the server.
    QString adhocFormKey;

    bool operator==(const AdditionalPartData&) const = default;
};

}  // namespace tarnwell
