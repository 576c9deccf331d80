#pragma once

#include "quillmere/src/element_widgets/layout_group/layout_group_property.h"

namespace quillmere {

// "section": the layout group's settings under its own type name.
class SectionProperty final : public LayoutGroupProperty {
public:
    using LayoutGroupProperty::LayoutGroupProperty;

    QString typeName() const override { return QStringLiteral("section"); }
};

}  // namespace quillmere
