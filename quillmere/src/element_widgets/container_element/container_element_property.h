#pragma once

#include "quillmere/src/element_widgets/form_element/form_element_property.h"

namespace quillmere {

// Elements that hold other elements. requiredIf is carried and written, not acted on; the kind
// declares no type name of its own.
class ContainerElementProperty : public FormElementProperty {
public:
    ContainerElementProperty(const PropertyMap& map, ValueMap args);

    ValueMap toJson() const override;

    bool requiredIf() const { return requiredIf_; }

private:
    bool requiredIf_;
};

}  // namespace quillmere
