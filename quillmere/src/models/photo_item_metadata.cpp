/*
 * Reads the caption out of the EXIF attributes once, at construction; a null description gives an
 * empty caption.
 */
#include "quillmere/src/models/photo_item_metadata.h"

namespace quillmere {

namespace {

QString captionOf(const ValueMap& exifData) {
    const Value description = exifData.value(QStringLiteral("ImageDescription"));
    return description.isNull() ? QString() : description.toText();
}

}  // namespace

// The caption is read from exifData_, since the parameter is already moved from; exifData_ must
// therefore stay declared before caption_.
PhotoItemMetadata::PhotoItemMetadata(ValueMap exifData)
    : exifData_(std::move(exifData)), caption_(captionOf(exifData_)) {
}

ValueMap PhotoItemMetadata::toJson() const {
    return {{QStringLiteral("exifData"), exifData_}};
}

}  // namespace quillmere
