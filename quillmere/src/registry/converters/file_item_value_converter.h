#pragma once

#include <memory>

#include "property_value_converter.h"
#include "src/models/file_item.h"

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
