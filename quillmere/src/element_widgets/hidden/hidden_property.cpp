/*
 * Reduces a hidden question's JSON to its type and whichever of its two values is set.
 */
#include "quillmere/src/element_widgets/hidden/hidden_property.h"

#include "quillmere/src/core/value.h"

namespace quillmere {

ValueMap HiddenProperty::toJson() const {
    // Starts empty rather than from the base class's JSON, which keeps the fixed settings out.
    ValueMap json;
    json.insert(QStringLiteral("type"), typeName());
    if (defaultValue()) {
        json.insert(QStringLiteral("defaultValue"), defaultValue()->toText());
    }
    if (calculatedValue()) {
        json.insert(QStringLiteral("calculatedValue"), calculatedValue()->toText());
    }
    return json;
}

}  // namespace quillmere
