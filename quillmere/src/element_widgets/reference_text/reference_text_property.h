#pragma once

#include "quillmere/src/element_widgets/display_element/display_element_property.h"

namespace quillmere {

// "reference_text": an HTML caption (empty without one), never a preferred-size widget.
class ReferenceTextProperty final : public DisplayElementProperty {
public:
    using DisplayElementProperty::DisplayElementProperty;

    QString typeName() const override { return QStringLiteral("reference_text"); }
};

}  // namespace quillmere
