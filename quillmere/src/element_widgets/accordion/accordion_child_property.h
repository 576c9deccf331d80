#pragma once

#include "quillmere/src/element_widgets/layout_group/layout_group_property.h"

namespace quillmere {

// "accordion_child": the layout group's settings under its own type name.
class AccordionChildProperty final : public LayoutGroupProperty {
public:
    using LayoutGroupProperty::LayoutGroupProperty;

    QString typeName() const override { return QStringLiteral("accordion_child"); }
};

}  // namespace quillmere
