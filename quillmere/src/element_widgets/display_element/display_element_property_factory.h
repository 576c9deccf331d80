#pragma once

#include <optional>

#include "quillmere/src/element_widgets/form_element/form_element_property_factory.h"

namespace quillmere {

// Adds caption: required here (none default), the empty text for the kinds that pass one.
class DisplayElementPropertyFactory : public FormElementPropertyFactory {
public:
    explicit DisplayElementPropertyFactory(std::optional<QString> captionDefault = std::nullopt);

    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
