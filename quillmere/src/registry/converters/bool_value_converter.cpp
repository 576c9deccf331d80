/*
 * Reads text as a boolean that is never none: "YES" gives true, while "1" and the empty text give
 * false.
 */
#include "quillmere/src/registry/converters/bool_value_converter.h"

namespace quillmere {

BoolValueConverter::Optional BoolValueConverter::parseValue(const QString& text) const {
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

QString BoolValueConverter::valueAsString(const Optional& value) const {
    // An empty text keeps none distinct from false when hasChanged compares texts.
    if (!value) {
        return {};
    }
    return *value ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace quillmere
