#pragma once

#include "quillmere/src/models/file_item.h"

namespace quillmere {

// The signature image of a signature question, a JPEG in the job's signature folder.
class SignatureItem final : public FileItem {
public:
    using FileItem::FileItem;

    // path must be a text and createdDate a date-time.
    static SignatureItem fromJson(const ValueMap& map);
};

}  // namespace quillmere
