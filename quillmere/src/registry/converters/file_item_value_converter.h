#pragma once

#include <memory>

#include "quillmere/src/models/file_item.h"
#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// A file answer of any kind: the object, its map form or its JSON text.
class FileItemValueConverter final
    : public PropertyValueConverter<std::shared_ptr<const FileItem>> {
public:
    Optional from(const Value& value) const override;
    Optional parseValue(const QString& text) const override;
    QString valueAsString(const Optional& value) const override;
};

}  // namespace quillmere
