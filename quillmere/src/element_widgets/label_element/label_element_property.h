#pragma once

#include "quillmere/src/element_widgets/display_element/display_element_property.h"
#include "quillmere/src/enums/label_display_type.h"

namespace quillmere {

// "label_element": a caption (empty without one) in one of the label styles.
class LabelElementProperty final : public DisplayElementProperty {
public:
    LabelElementProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    LabelDisplayType displayType() const { return displayType_; }

private:
    LabelDisplayType displayType_;
};

}  // namespace quillmere
