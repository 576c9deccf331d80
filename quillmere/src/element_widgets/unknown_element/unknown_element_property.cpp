/*
 * Writes an unknown element back from its raw args instead of parsed settings, so keys that
 * nothing here understands are kept.
 */
#include "quillmere/src/element_widgets/unknown_element/unknown_element_property.h"

#include "quillmere/src/core/value.h"

namespace quillmere {

ValueMap UnknownElementProperty::toJson() const {
    ValueMap json;
    json.insert(QStringLiteral("type"), typeName());
    for (const auto& [key, value] : args()) {
        if (!value.isNull()) {
            json.insert(key, value);
        }
    }
    return json;
}

}  // namespace quillmere
