#pragma once

#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// Date-times: an ISO 8601 text, else a numeric en_NZ date (day, month, year) read leniently;
// written as ISO 8601 text.
class DateTimeValueConverter final : public PropertyValueConverter<DateTime> {
public:
    Optional parseValue(const QString& text) const override;
    QString valueAsString(const Optional& value) const override;
};

}  // namespace quillmere
