#pragma once

#include "quillmere/src/element_widgets/form_element/form_element_property_factory.h"

namespace quillmere {

// Adds caption, placeholder and helpText (no defaults) and addLabel (true). A field element's
// model always holds 0.0 as upperPadding, whatever the args say.
class FieldElementPropertyFactory : public FormElementPropertyFactory {
public:
    FieldElementPropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
