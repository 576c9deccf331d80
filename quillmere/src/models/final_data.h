#pragma once

#include <vector>

#include "quillmere/src/core/value.h"
#include "quillmere/src/models/media_file.h"

namespace quillmere {

// A form's answers in the server's nested form, with the media files they refer to.
struct FinalData {
    ValueMap formData;
    std::vector<MediaFile> mediaFiles;

    bool operator==(const FinalData&) const = default;
};

}  // namespace quillmere
