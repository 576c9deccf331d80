#pragma once

#include "quillmere/src/element_widgets/layout_group/layout_group_property.h"

namespace quillmere {

// "accordion": a one-open list of its accordion_child children. expandedIndex is the position,
// among those children, of the panel open at start; negative for none. Its title and
// isCollapsible are carried, not shown.
class AccordionProperty final : public LayoutGroupProperty {
public:
    AccordionProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override { return QStringLiteral("accordion"); }
    ValueMap toJson() const override;

    qint64 expandedIndex() const { return expandedIndex_; }

private:
    qint64 expandedIndex_;
};

}  // namespace quillmere
