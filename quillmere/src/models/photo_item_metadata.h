#pragma once

#include <QString>

#include "quillmere/src/core/value.h"

namespace quillmere {

// A photo's EXIF attributes by tag name, and its caption, the ImageDescription.
class PhotoItemMetadata {
public:
    explicit PhotoItemMetadata(ValueMap exifData);

    const ValueMap& exifData() const { return exifData_; }
    const QString& caption() const { return caption_; }

    // exifData only.
    ValueMap toJson() const;

    bool operator==(const PhotoItemMetadata&) const = default;

private:
    ValueMap exifData_;
    QString caption_;
};

}  // namespace quillmere
