#pragma once

#include <optional>

#include "quillmere/src/element_widgets/layout_group/layout_group_property.h"

namespace quillmere {

// "repeater_layout_group": one instance of a repeater; index is its instance number, which the
// repeater always gives. It always starts open.
class RepeaterLayoutGroupProperty final : public LayoutGroupProperty {
public:
    RepeaterLayoutGroupProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override { return QStringLiteral("repeater_layout_group"); }
    ValueMap toJson() const override;

    const std::optional<qint64>& index() const { return index_; }

private:
    std::optional<qint64> index_;
};

}  // namespace quillmere
