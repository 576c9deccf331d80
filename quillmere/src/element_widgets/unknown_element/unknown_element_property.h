#pragma once

#include "quillmere/src/element_widgets/container_element/container_element_property.h"

namespace quillmere {

// The element of a type key that no builder knows. It reads no setting: it keeps the raw
// definition map, and is visible, not required and without space above.
class UnknownElementProperty final : public ContainerElementProperty {
public:
    using ContainerElementProperty::ContainerElementProperty;

    QString typeName() const override { return QStringLiteral("unknown_element"); }
    // The type, then every entry of the raw map that is not null.
    ValueMap toJson() const override;
};

}  // namespace quillmere
