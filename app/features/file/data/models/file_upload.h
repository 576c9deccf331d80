#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"

namespace tarnwell {

// A job request's entry for one media file.
struct FileUpload {
    QString name;
    QString symbolName;  // the form field that holds the file
    QString description;
    std::int64_t fileSize = 0;  // bytes
    bool requiresUpload = false;
    std::optional<QString> mimeType;

    // "Name", "SymbolName", "Description", "FileSize", "RequiresUpload", "MimeType" (null for
    // none), in this order.
    Json toJson() const;

    bool operator==(const FileUpload&) const = default;
};

}  // namespace tarnwell
