/*
 * Builds a shared, read-only file item from a stored map or a text, turning a TypeError into none;
 * other stored values go to the base class.
 */
#include "quillmere/src/registry/converters/file_item_value_converter.h"

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/models/media_reference_item.h"

namespace quillmere {

FileItemValueConverter::Optional FileItemValueConverter::from(const Value& value) const {
    if (const ValueMap* map = value.asMap()) {
        // Tested before the plain FileItem reading, so that a map that looks like a media
        // reference keeps that more specific type.
        if (MediaReferenceItem::looksLikeOne(*map)) {
            return std::make_shared<const MediaReferenceItem>(*map);
        }
        try {
            return std::make_shared<const FileItem>(FileItem::fromJson(*map));
        } catch (const TypeError&) {
            return std::nullopt;
        }
    }
    return PropertyValueConverter::from(value);
}

FileItemValueConverter::Optional FileItemValueConverter::parseValue(const QString& text) const {
    try {
        return std::make_shared<const FileItem>(FileItem::fromString(text));
    } catch (const TypeError&) {
        return std::nullopt;
    }
}

QString FileItemValueConverter::valueAsString(const Optional& value) const {
    // The first dereference opens the optional, the second the pointer, which must not be null.
    return value ? (*value)->toString() : QString();
}

}  // namespace quillmere
