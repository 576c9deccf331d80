#pragma once

#include <QString>

#include "quillmere/src/core/value_map.h"
#include "quillmere/src/element_widgets/dynamic_widget/property_map.h"

namespace quillmere {

// The typed, immutable model of an element's settings; each element level adds its fields.
// Constructors throw PropertyModelError when the map holds a value of the wrong type.
class DynamicProperty {
public:
    DynamicProperty(const PropertyMap& map, ValueMap args);
    virtual ~DynamicProperty() = default;

    // The element kind's type key.
    virtual QString typeName() const;
    // The map form, level by level; settings that are none are left out.
    virtual ValueMap toJson() const;

    // A copy of the args the model was made from.
    const ValueMap& args() const { return args_; }
    bool preferredSizeWidget() const { return preferredSizeWidget_; }

private:
    ValueMap args_;
    bool preferredSizeWidget_;
};

}  // namespace quillmere
