#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_property_factory.h"

namespace quillmere {

// Holds preferredSizeWidget, autovalidateMode (disabled), onChanged (none) and enabled (true).
class FormPropertyFactory : public DynamicPropertyFactory {
public:
    FormPropertyFactory();

    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
