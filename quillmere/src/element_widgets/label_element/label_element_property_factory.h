#pragma once

#include "quillmere/src/element_widgets/display_element/display_element_property_factory.h"

namespace quillmere {

// The display entries with the empty caption as default, and displayType (normal); the model is
// never a preferred-size widget.
class LabelElementPropertyFactory final : public DisplayElementPropertyFactory {
public:
    LabelElementPropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
