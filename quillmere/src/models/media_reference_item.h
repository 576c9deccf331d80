#pragma once

#include "quillmere/src/models/file_item.h"

namespace quillmere {

// A file answer as the server sends it back: the media reference that the upload put in place
// of the file (name, fieldName, index inside a repeater instance, createdDate). The file itself
// stayed with the server, so the item has no path; it is stored and sent again as the
// reference it came as, and no upload is made for it.
class MediaReferenceItem final : public FileItem {
public:
    explicit MediaReferenceItem(ValueMap reference);

    // Exactly the members of a reference: name and fieldName texts, createdDate, and index a
    // whole number when present.
    static bool looksLikeOne(const ValueMap& map);

    // The reference, as it came.
    ValueMap toJson() const override { return reference_; }

private:
    ValueMap reference_;
};

}  // namespace quillmere
