#pragma once

#include <QString>
#include <optional>

namespace tarnwell {

// The outcome of one put: a successful one sets the entity tag (none when the store sent
// none), a failed one only the error message.
struct UploadToS3Result {
    std::optional<QString> eTag;
    std::optional<QString> errorMessage;

    bool operator==(const UploadToS3Result&) const = default;
};

}  // namespace tarnwell
