/*
 * Declares the factory that registers the settings shared by form elements and makes a model from
 * an element's args.
 */
#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_property_factory.h"

namespace quillmere {

// Adds visibleIf (true) and upperPadding (0.0).
class FormElementPropertyFactory : public DynamicPropertyFactory {
public:
    FormElementPropertyFactory();

    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
